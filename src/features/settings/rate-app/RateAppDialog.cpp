#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/navigation/OnDemand.h"
#include "contracts/navigation/ScreenMediator.h"
#include "contracts/settings/IRateAppService.h"
#include "platform/scene/Context.h"

namespace Quorvex {
namespace {

class RateAppDialogView : public View {};

/// The step of the lobby's pop-up sequence that hands over to the store's prompt and closes at once. The step ends
/// when the prompt does (`RateAppService`), so that no other dialog opens under it.
struct RateAppDialogMediator : ScreenMediator<RateAppDialogView, NavigatorViewId::RATE_APP_DLG> {
    Inject<IPreferencesModel> preferencesModel;
    Inject<IRateAppService> rateAppService;
    Inject<IAnalyticsService> analyticsService;

    void OnShow() override {
        preferencesModel->isRateAppDialogueFirstTimeShown = true;
        preferencesModel->isRateAppDialogueShown = true;
        rateAppService->RateApp(true);
        Navigate(NavigatorEvent::ESCAPE);
        analyticsService->ScreenVisit(AnalyticsScreen::rate_dialog);
    }
};

} // namespace

void BindRateAppDialog(Context& context) {
    context.AddViewOnDemand<RateAppDialogView, RateAppDialogMediator>(Layer::Dialogs);
}

} // namespace Quorvex
