#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/lobby/LobbySignals.h"
#include "platform/device/IDeviceShell.h"
#include "platform/scene/Context.h"
#include "platform/scene/Mediator.h"
#include "platform/scene/View.h"
#include "platform/storage/DeploymentSettings.h"
#include "widgets/OnTap.h"

namespace Quorvex {
namespace {

/// The carousel's last panel, which leads to the maker's other games.
struct CrossPromoCardView : View {
    Button downloadButton{this, "downloadButton"};
};

class CrossPromoCardMediator : public Mediator<CrossPromoCardView> {
    void OnRegister() override {
        ListenOnce(showLobbyCrossPromoSignal, [this] {
            view.Show();
            analyticsService->Event(AnalyticsEventId::crosspromo, AnalyticsContext::shown);
        });
        OnTap(*this, view.downloadButton, [this] {
            analyticsService->Event(AnalyticsEventId::crosspromo, AnalyticsContext::clicked);
            deviceShell->OpenUrl("https://" + DeploymentSettings::Get("crossPromoHost") + "/crosspromo");
        });
    }

    Inject<ShowLobbyCrossPromoSignal> showLobbyCrossPromoSignal;
    Inject<IAnalyticsService> analyticsService;
    Inject<IDeviceShell> deviceShell;
};

} // namespace

void BindCrossPromoCard(Context& context) {
    context.AddView<CrossPromoCardView, CrossPromoCardMediator>("lobbyCards");
}

} // namespace Quorvex
