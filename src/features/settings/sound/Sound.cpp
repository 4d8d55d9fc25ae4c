#include "contracts/settings/IAudioService.h"
#include "platform/scene/Context.h"
#include "platform/scene/Mediator.h"
#include "widgets/Controls.h"

namespace Quorvex {
namespace {

/// The sound-effects switch of the settings screen, on its own.
struct SoundView : View {
    Toggle toggle{this, "toggle"};
};

class SoundMediator : public Mediator<SoundView> {
    void OnRegister() override {
        Refresh();
        Listen(view.shownChanged, [this](bool shown) {
            if (shown) Refresh();
        });
        // As on the settings screen, the click follows the change: heard when effects come on, not when they go off.
        Listen(view.toggle.changed, [this](bool on) {
            audioService->ToggleAudio(on);
            audioService->PlayStandardClick();
            Refresh();
        });
    }

    void Refresh() { view.toggle.SetOn(audioService->IsAudioOn()); }

    Inject<IAudioService> audioService;
};

} // namespace

void BindSoundSwitch(Context& context) {
    context.AddViewOnDemand<SoundView, SoundMediator>("cpuMenuSoundSlot");
    context.AddViewOnDemand<SoundView, SoundMediator>("onlineMenuSoundSlot");
}

} // namespace Quorvex
