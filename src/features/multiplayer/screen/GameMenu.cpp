/*
 * Runs the menu of an online game, where the player resumes, offers a draw or resigns, and binds
 * the dialog that explains the aids. The choices lead back to the game through Close, while the
 * offer and the resignation go out as signals for others to carry out. Updates about draw offers
 * come in the other direction and switch the offer button.
 */
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/match/MatchSignals.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/models/IMatchInfoModel.h"
#include "contracts/navigation/OnDemand.h"
#include "contracts/navigation/ScreenMediator.h"
#include "features/multiplayer/GameSignals.h"
#include "features/multiplayer/MultiplayerBindings.h"
#include "platform/scene/Context.h"
#include "widgets/OnTap.h"
#include "widgets/board/GameScreen.h"

namespace Quorvex::Multiplayer {
namespace {

/// Resume, offer a draw, or resign.
struct OnlineGameMenu : DialogView {
    Button closeButton{this, "closeButton"};
    Button continueButton{this, "continueButton"};
    Button offerDrawButton{this, "offerDrawButton"};
    Button resignButton{this, "resignButton"};
};

struct MenuMediator : ScreenMediator<OnlineGameMenu, NavigatorViewId::MULTIPLAYER_EXIT_DLG> {
    Inject<IAnalyticsService> analyticsService;
    Inject<IAppInfoModel> appInfoModel;
    Inject<IMatchInfoModel> matchInfoModel;
    Inject<CancelHintSingal> cancelHintSingal;
    Inject<OfferDrawSignal> offerDrawSignal;
    Inject<ResignSignal> resignSignal;
    Inject<UpdateOfferDrawSignal> updateOfferDrawSignal;

    void OnRegister() override {
        OnTap(*this, view.closeButton, &MenuMediator::Close);
        OnTap(*this, view.continueButton, &MenuMediator::Close);
        OnTap(*this, view.offerDrawButton, &MenuMediator::OnOfferDrawClicked);
        OnTap(*this, view.resignButton, &MenuMediator::OnResignClicked);
        // Only the status counts, not who offered: an open offer from either side disables the
        // button, and any other status enables it again.
        Listen(updateOfferDrawSignal, [this](const OfferDrawVO& offer) {
            view.offerDrawButton.SetEnabled(offer.status != OfferDrawStatus::OFFERED);
        });
    }

    void Close() {
        // A finger may still be on a button when the game ends, and must not dismiss the dialog that follows.
        if (IsCurrent()) Navigate(NavigatorEvent::SHOW_MULTIPLAYER);
    }

    void OnOfferDrawClicked() {
        // Without an active match nothing is sent, and the menu stays open.
        if (!matchInfoModel->activeMatch) return;
        offerDrawSignal->Dispatch(OfferDrawStatus::OFFERED);
        Close();
        analyticsService->Event(AnalyticsEventId::offer_draw, AnalyticsContext::sent);
    }

    void OnResignClicked() {
        // While the connection is being restored or a sync is under way, the tap is ignored and
        // the menu stays open, so the player can try again.
        if (appInfoModel->isReconnecting != DisconnectStates::FALSE || appInfoModel->syncInProgress) return;
        // Goes first, while the menu is still the current view. If the resignation changed the
        // view before this, Close would do nothing.
        Close();
        resignSignal->Dispatch("");
        // A hint still on its way is of no use in a game given up.
        cancelHintSingal->Dispatch();
    }
};

/// Explains the aids.
struct OnlineInfoDialog : DialogView {};

using InfoMediator = AidsInfoMediator<NavigatorViewId::MULTIPLAYER_INFO_DLG, NavigatorEvent::SHOW_MULTIPLAYER>;

} // namespace

void BindGameMenu(Context& context) {
    // An offer update creates the menu even if it was never opened, so the offer button is already
    // in the right state when the player first sees it.
    context.AddViewOnDemand<OnlineGameMenu, MenuMediator>(Layer::Dialogs, {&Context::WakeOn<UpdateOfferDrawSignal>});
    context.AddViewOnDemand<OnlineInfoDialog, InfoMediator>(Layer::Dialogs);
    ReleaseInLobby<OnlineGameMenu, &IMatchInfoModel::activeMatch>(context);
    ReleaseInLobby<OnlineInfoDialog, &IMatchInfoModel::activeMatch>(context);
}

} // namespace Quorvex::Multiplayer
