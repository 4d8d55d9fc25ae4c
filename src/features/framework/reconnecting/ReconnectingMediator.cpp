/*
 * Answers the loss and return of the link. A loss hides the banner, pauses notifications and shows
 * the popup; a return takes these back, though the banner only on some views. The blocker follows
 * a signal of its own and does not depend on the popup. Requests for the banner end here too, and
 * are granted or dropped by what the app info model says at that moment.
 */
#include "contracts/ads/AdSignals.h"
#include "contracts/backend/ConnectionSignals.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/navigation/INavigatorModel.h"
#include "contracts/settings/NotificationSignals.h"
#include "platform/scene/Context.h"

namespace Quorvex {
namespace {

/// The "Reconnecting..." popup, which blocks the chessboard, and a blocker for the whole interface.
struct ReconnectingView : View {
    Node popUp{this, "popUp"};
    Node uiBlocker{this, "uiBlocker"};
};

class ReconnectingMediator : public Mediator<ReconnectingView> {
    void OnRegister() override {
        // The flag says that the link is lost, so true brings the popup and false takes it away.
        Listen(reconnectViewEnableSignal, [this](bool isLost) { isLost ? OnLinkLost() : OnLinkBack(); });
        Listen(chessboardBlockerEnableSignal, [this](bool block) { view.uiBlocker.SetActive(block); });
        Listen(requestToggleBannerSignal, &ReconnectingMediator::OnRequestToggleBanner);
    }

    void OnLinkLost() {
        toggleBannerSignal->Dispatch(false);
        pauseNotificationsSignal->Dispatch(true);
        view.popUp.SetActive(true);
    }

    void OnLinkBack() {
        view.popUp.SetActive(false);
        reconnectResetStateSignal->Dispatch();
        pauseNotificationsSignal->Dispatch(false);

        // Elsewhere than on these three views the banner stays hidden, as OnLinkLost left it.
        const NavigatorViewId id = navigatorModel->CurrentViewId();
        if (id == NavigatorViewId::MULTIPLAYER || id == NavigatorViewId::CPU ||
            id == NavigatorViewId::MULTIPLAYER_CHAT_DLG) {
            toggleBannerSignal->Dispatch(true);
        }
    }

    // A request made while reconnecting, outside a game mode or during a notification is dropped,
    // not kept: nothing here repeats it once the state changes.
    void OnRequestToggleBanner() {
        if (appInfoModel->isReconnecting == DisconnectStates::FALSE && appInfoModel->gameMode != GameMode::NONE &&
            !appInfoModel->isNotificationActive) {
            toggleBannerSignal->Dispatch(true);
        }
    }

    Inject<ReconnectViewEnableSignal> reconnectViewEnableSignal;
    Inject<ChessboardBlockerEnableSignal> chessboardBlockerEnableSignal;
    Inject<RequestToggleBannerSignal> requestToggleBannerSignal;
    Inject<ToggleBannerSignal> toggleBannerSignal;
    Inject<PauseNotificationsSignal> pauseNotificationsSignal;
    Inject<ReconnectResetStateSignal> reconnectResetStateSignal;
    Inject<INavigatorModel> navigatorModel;
    Inject<IAppInfoModel> appInfoModel;
};

} // namespace

void BindReconnecting(Context& context) {
    // Not at the start: it is made at the first news of a link lost or back, or of the banner's turn.
    context.AddViewOnDemand<ReconnectingView, ReconnectingMediator>(
        Layer::Overlays,
        {&Context::WakeOnAny<ReconnectViewEnableSignal, ChessboardBlockerEnableSignal, RequestToggleBannerSignal>});
}

} // namespace Quorvex
