#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/navigation/OnDemand.h"
#include "platform/device/IDeviceShell.h"
#include "platform/scene/Context.h"
#include "platform/scene/Mediator.h"
#include "platform/scene/View.h"
#include "platform/storage/DeploymentSettings.h"
#include "widgets/OnTap.h"

namespace Quorvex {
namespace {

constexpr int CARD_BEGUN_AFTER_LOBBY_MS = 250;
constexpr int CARD_MADE_AFTER_LOBBY_MS = 450;

/// The carousel's last panel, which leads to the maker's other games.
struct CrossPromoCardView : View {
    Button downloadButton{this, "downloadButton"};
};

class CrossPromoCardMediator : public Mediator<CrossPromoCardView> {
    void OnRegister() override {
        // Made after the lobby shows, in the place that the lobby shows once it has added the card; made hidden, its
        // first change is to being shown.
        if (view.IsShown())
            NoteShown();
        else
            ListenOnce(view.shownChanged, &CrossPromoCardMediator::NoteShown);
        OnTap(*this, view.downloadButton, [this] {
            analyticsService->Event(AnalyticsEventId::crosspromo, AnalyticsContext::clicked);
            deviceShell->OpenUrl("https://" + DeploymentSettings::Get("crossPromoHost") + "/crosspromo");
        });
    }

    void NoteShown() { analyticsService->Event(AnalyticsEventId::crosspromo, AnalyticsContext::shown); }

    Inject<IAnalyticsService> analyticsService;
    Inject<IDeviceShell> deviceShell;
};

} // namespace

void BindCrossPromoCard(Context& context) {
    // Beyond the carousel's edges at every start, so made while the lobby idles, before a swipe can bring it in.
    context.AddViewOnDemand<CrossPromoCardView, CrossPromoCardMediator>(
        "crossPromoCardPlace", {&AWhileAndFramesAfterShown<NavigatorViewId::LOBBY, CARD_MADE_AFTER_LOBBY_MS>});
    context.PrepareAt<CrossPromoCardView>({&AWhileAfterShown<NavigatorViewId::LOBBY, CARD_BEGUN_AFTER_LOBBY_MS>});
}

} // namespace Quorvex
