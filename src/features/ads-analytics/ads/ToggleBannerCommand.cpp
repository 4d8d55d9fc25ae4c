#include "contracts/ads/AdSignals.h"
#include "contracts/ads/IAdsService.h"
#include "contracts/cpu/IOnboardingModel.h"
#include "contracts/models/IAdsSettingsModel.h"
#include "core/Command.h"
#include "core/Injector.h"

namespace Quorvex {
namespace {

struct ToggleBannerCommand : Command {
    Inject<IAdsService> adsService;
    Inject<IAdsSettingsModel> adsSettingsModel;
    Inject<IOnboardingModel> onboardingModel;

    void Execute(bool enable) {
        // The scripted first game shows none: beside its "Skip" it would read as an ad to skip.
        if (enable && adsSettingsModel->isBannerEnabled && adsService->IsPersonalisedAdDlgShown() &&
            !onboardingModel->isOnboardingInProgress)
            adsService->ShowBanner();
        else
            adsService->HideBanner();
    }
};

} // namespace

void BindBanner(Injector& injector) {
    injector.BindCommand<ToggleBannerSignal, ToggleBannerCommand>();
}

} // namespace Quorvex
