#pragma once

#include "contracts/app/StringLocalizeEventSignal.h"
#include "contracts/settings/IHindiCorrectorService.h"
#include "contracts/settings/ILocalizationService.h"
#include "core/Injector.h"

namespace Quorvex {

/// Connects the string tables with the game's signal and with the Hindi correction.
class LocalizationService : public ILocalizationService, public Owner {
public:
    ~LocalizationService() override { Strings::correct = nullptr; }

    void Init() override;
    void LoadEvents() override;
    std::string GetLanguage(const Locale& locale) const override;

private:
    void SelectedLocaleChanged();

    Inject<StringLocalizeEventSignal> stringLocalizeEventSignal;
    Inject<IHindiCorrectorService> hindiCorrectorService;
};

} // namespace Quorvex
