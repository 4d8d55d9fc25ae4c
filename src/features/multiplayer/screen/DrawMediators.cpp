/*
 * Connects the draw offer panel and the draw claim dialog to the signals of a match. An offer
 * update opens, changes or hides the panel, and a tap on one of its buttons sends the answer back
 * as a status. The claim dialog serves two navigator views that differ only in the question asked.
 * Its buttons just dispatch a board event and do not hide the dialog themselves.
 */
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/match/MatchSignals.h"
#include "contracts/models/IMatchInfoModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/navigation/OnDemand.h"
#include "contracts/navigation/ScreenMediator.h"
#include "features/multiplayer/GameSignals.h"
#include "features/multiplayer/MultiplayerBindings.h"
#include "features/multiplayer/screen/DrawOfferPanel.h"
#include "platform/scene/Context.h"
#include "widgets/DialogView.h"
#include "widgets/OnTap.h"

namespace Quorvex::Multiplayer {
namespace {

struct DrawOfferMediator : Mediator<DrawOfferPanel> {
    Inject<IAnalyticsService> analyticsService;
    Inject<IPlayerModel> playerModel;
    Inject<OfferDrawSignal> offerDrawSignal;
    Inject<UpdateOfferDrawSignal> updateOfferDrawSignal;
    Inject<UpdateResultDialogSignal> updateResultDialogSignal;

    void OnRegister() override {
        Listen(updateOfferDrawSignal, &DrawOfferMediator::OfferDrawStatusUpdate);
        // A finished game leaves nothing to answer, so an open offer goes when the result comes.
        Listen(updateResultDialogSignal, [this] { view.Hide(); });
        OnTap(*this, view.acceptButton, [this] { Answer(OfferDrawStatus::ACCEPTED, AnalyticsContext::accepted); });
        OnTap(*this, view.rejectButton, [this] { Answer(OfferDrawStatus::REJECTED, AnalyticsContext::rejected); });
    }

    void OfferDrawStatusUpdate(const OfferDrawVO& offer) {
        const bool isOwn = offer.offeredBy == playerModel->id;
        // Ends a running rejection notice first. Its delayed Hide would otherwise close whatever
        // is shown next, such as a new offer that comes 3 seconds into the notice's 8.
        view.StopAllRoutines();
        // An open offer is a notice to the side that made it and a question to the other. A
        // rejection is told only to the side that offered; a rejection by this player, like any
        // remaining status, just hides the panel.
        if (offer.status == OfferDrawStatus::OFFERED)
            isOwn ? view.ShowSent() : view.Ask();
        else if (offer.status == OfferDrawStatus::REJECTED && isOwn)
            view.ShowRejected();
        else
            view.Hide();
    }

    // Hides the panel at once, without waiting for an update to come back.
    void Answer(const char* status, AnalyticsContext context) {
        view.Hide();
        offerDrawSignal->Dispatch(status);
        analyticsService->Event(AnalyticsEventId::offer_draw, context);
    }
};

/// Asks whether to claim a draw by repetition or by the fifty-move rule.
struct DrawClaimDialog : DialogView {
    void Ask(std::string_view key) {
        Set("subtitle", Tr("MultiplayerTable", key));
        Show();
    }

    Button drawYesButton{this, "drawYesButton"};
    Button drawNoButton{this, "drawNoButton"};
};

struct DrawClaimMediator : ScreenMediator<DrawClaimDialog, NavigatorViewId::MULTIPLAYER_FIFTY_MOVE_DRAW_DLG> {
    Inject<ChessboardEventSignal> chessboardEventSignal;

    void OnRegister() override {
        // The mediator's type names only the fifty-move view, so the repetition view is attached
        // here with its own show and hide steps. OnShow below therefore asks only the fifty-move
        // question.
        navigator.Attach(
            *this, NavigatorViewId::MULTIPLAYER_THREEFOLD_REPEAT_DRAW_DLG,
            [this] { view.Ask("multiplayerClaimThreeFoldDrawQs"); }, [this] { view.Hide(); });
        OnTap(*this, view.drawYesButton, [this] { chessboardEventSignal->Dispatch(ChessboardEvent::DRAW_CLAIMED); });
        OnTap(*this, view.drawNoButton, [this] { chessboardEventSignal->Dispatch(ChessboardEvent::DRAW_REJECTED); });
    }

    void OnShow() override { view.Ask("drawClaimByFiftyMoveRuleDraw"); }
};

} // namespace

void BindDraws(Context& context) {
    context.BindMediator<DrawOfferPanel, DrawOfferMediator>();
    context.AddViewOnDemand<DrawClaimDialog, DrawClaimMediator>(
        Layer::Dialogs, {&WhenShown<NavigatorViewId::MULTIPLAYER_THREEFOLD_REPEAT_DRAW_DLG>});
    ReleaseInLobby<DrawClaimDialog, &IMatchInfoModel::activeMatch>(context);
}

} // namespace Quorvex::Multiplayer
