/*
 * Registers the audio and localisation classes under their interfaces; LocalizationService itself
 * injects IHindiCorrectorService, so that binding has to stay with the others.
 */
#include "features/settings/SettingsServices.h"

#include "features/settings/audio/NativeAudioService.h"
#include "features/settings/localization/HindiCorrectorService.h"
#include "features/settings/localization/LocalizationService.h"

namespace Quorvex {

void BindSettingsServices(Injector& injector) {
    injector.Bind<IAudioService, NativeAudioService>();
    injector.Bind<IHindiCorrectorService, HindiCorrectorService>();
    injector.Bind<ILocalizationService, LocalizationService>();
}

} // namespace Quorvex
