#include "contracts/ads/AdSignals.h"
#include "contracts/ads/IAdsService.h"
#include "contracts/models/IAdsSettingsModel.h"
#include "core/Command.h"
#include "core/Injector.h"

namespace Quorvex {
namespace {

struct ToggleBannerCommand : Command {
    Inject<IAdsService> adsService;
    Inject<IAdsSettingsModel> adsSettingsModel;

    void Execute(bool enable) {
        if (enable && adsSettingsModel->isBannerEnabled && adsService->IsPersonalisedAdDlgShown())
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
