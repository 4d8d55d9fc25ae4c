/*
 * Steps the player through a finished game and binds the analysis feature. When the results
 * arrive, the mediator copies the final position, the colours and the ranking, then waits for a
 * review request. An unlocked analysis opens through the navigator and a locked one is laid
 * straight over the game screen, but both end in ShowMoves. From there the dial reports each
 * selection to OnMoveSelected, which either renders that move or offers the purchase. A rendered
 * position comes back through updateChessboardSignal, so the mediator never works out a board
 * itself.
 */
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/chess/AiRecords.h"
#include "contracts/chess/ChessRecords.h"
#include "contracts/chess/ChessTypes.h"
#include "contracts/models/IMatchInfoModel.h"
#include "contracts/multiplayer/IChessboardModel.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "contracts/navigation/OnDemand.h"
#include "contracts/navigation/ScreenMediator.h"
#include "contracts/social/ChatSignals.h"
#include "core/Injector.h"
#include "features/multiplayer/GameRecords.h"
#include "features/multiplayer/GameSignals.h"
#include "features/multiplayer/MultiplayerBindings.h"
#include "features/multiplayer/analysis/AnalysisView.h"
#include "features/multiplayer/analysis/GameAnalysis.h"
#include "features/multiplayer/results/MatchExit.h"
#include "platform/scene/Context.h"
#include "widgets/OnTap.h"

namespace Quorvex::Multiplayer {
namespace {

/// Shows the moves of the finished game: locked as a part of the game screen, unlocked as a view of the navigator.
class AnalysisMediator : public ScreenMediator<AnalysisView, NavigatorViewId::MULTIPLAYER_GAME_ANALYSIS> {
    void OnRegister() override {
        Listen(updateResultDialogSignal, &AnalysisMediator::OnResults);
        Listen(reviewGameSignal, &AnalysisMediator::Review);
        // It hides the analysis of the game before, which a screen not yet made does not show.
        ListenFromNow(setupChessboardSignal, [this] { view.Hide(); });
        // A locked list is shown without the navigator, which therefore does not close it. These
        // two listeners do so when the next opponent is sought or the game screen goes away.
        Listen(showViewSignal, [this](NavigatorViewId id) {
            if (id == NavigatorViewId::MULTIPLAYER_FIND_DLG) view.Hide();
        });
        Listen(hideViewSignal, [this](NavigatorViewId id) {
            if (id == NavigatorViewId::MULTIPLAYER) view.Hide();
        });

        Listen(view.dial.moveSelected, &AnalysisMediator::OnMoveSelected);
        // After ShowMoves has set the final position, this is the one way in which the board
        // changes. The hidden view ignores the grids of a running game.
        ListenWhileShown(updateChessboardSignal, [this](const ChessGrid& grid) { view.board.ShowPosition(grid); });
        Listen(updateKingCheckIndicatorSignal, &AnalysisMediator::ShowCheck);

        OnTap(*this, view.backButton, [this] { Navigate(NavigatorEvent::ESCAPE); });
        OnTap(*this, view.chatButton, [this] {
            loadChatSignal->Dispatch(matchInfoModel->lastCompletedMatch->opponentPublicProfile->playerId, true);
        });
        OnTap(*this, view.unlockButton, [this] { Navigate(NavigatorEvent::SHOW_GAME_BUY_ANALYSIS_DLG); });
        OnTap(*this, view.exitButton, &AnalysisMediator::Exit);
    }

    // Must run while activeChessboard is still set, as it is dereferenced unchecked. The values
    // are copied so that a later ShowMoves does not depend on that record.
    void OnResults(const ResultsVO& results, bool) {
        const Chessboard& chessboard = *chessboardModel->activeChessboard;
        finalPosition = chessboard.squares;
        playerColor = chessboard.playerColor;
        opponentColor = chessboard.opponentColor;
        isRanked = results.isRanked;
        view.board.SetOrientation(playerColor == ChessColor::WHITE);
        view.SetOutcome(results);
    }

    // The unlocked path reaches ShowMoves by way of OnShow once the navigator has switched. The
    // locked path calls it directly and so leaves the game screen current, which OnMoveSelected
    // relies on. A locked game without moves shows nothing.
    void Review() {
        if (analysis->isUnlocked)
            Navigate(NavigatorEvent::SHOW_MULTIPLAYER_GAME_ANALYSIS);
        else if (!analysis->moves.empty())
            ShowMoves();
    }

    void OnShow() override { ShowMoves(); }

    void OnHide() override {
        // Not at once: the navigator is in the middle of a step.
        Delay(0, [this] {
            // Checked after the delay, so it sees where the navigator ended up. Only a ranked game
            // that has fallen back to the game screen goes on to the championship; a step to the
            // chat, for instance, does not.
            if (isRanked && navigator.IsCurrent(NavigatorViewId::MULTIPLAYER)) matchExit->ToChampionship(false);
        });
    }

    void ShowMoves() {
        isLocked = !analysis->isUnlocked;
        // Set before the view starts the dial, or the opening spin's selection would count as the
        // player's choice and, on a locked list, bring up the purchase dialog.
        isLanding = true;
        view.ShowMoves(analysis->moves, finalPosition, isLocked);
        analyticsService->Event(AnalyticsEventId::game_analysis_screen_shown);
    }

    void OnMoveSelected(int index) {
        // Reads the flag and clears it in one step, so just the first selection after ShowMoves
        // counts as the landing. The flag is spent on unlocked lists too, where the landing is
        // rendered like any other selection.
        const bool isPlayersChoice = !std::exchange(isLanding, false);
        if (!isLocked) return RenderMove(index);
        if (!isPlayersChoice) return;
        // A locked dial springs back to the last move, so that it agrees with the final position,
        // which stays on the board.
        view.dial.JumpTo(view.dial.LastIndex());
        // The dial settles a moment after the tap, by when another screen (the chat) may have taken the game's place.
        if (navigator.IsCurrent(NavigatorViewId::MULTIPLAYER)) Navigate(NavigatorEvent::SHOW_GAME_BUY_ANALYSIS_DLG);
    }

    // Sends the whole line of play up to and including the selected move: index 2 collects moves
    // 0, 1 and 2. The index must lie within the analysed moves, as it is not checked.
    void RenderMove(int index) {
        std::vector<MoveAnalysis> played;
        for (int i = 0; i <= index; ++i)
            played.push_back(analysis->moves[i].analysis);
        // The old markers go before the dispatch, so that a check announced in answer to it is
        // drawn on a board already cleared.
        view.board.HideMarkers();
        renderMoveAnalysisSignal->Dispatch(played);
        view.MarkMove(analysis->moves[index], index == view.dial.LastIndex());
    }

    // The signal also comes during play, hence the test for a shown view. The colour passed on is
    // that of the side in check, from the copies made in OnResults.
    void ShowCheck(const MoveVO& move) {
        if (view.IsShown() && (move.isPlayerInCheck || move.isOpponentInCheck))
            view.board.ShowCheck(move.isPlayerInCheck ? playerColor : opponentColor);
    }

    void Exit() {
        // Guarded because a locked list is not a view of the navigator: ESCAPE would then act on
        // the screen beneath it. For a ranked game that does escape here, OnHide leads on to the
        // championship.
        if (IsCurrent()) Navigate(NavigatorEvent::ESCAPE);
        if (!isRanked) matchExit->ToLobby();
    }

    ChessGrid finalPosition;
    ChessColor playerColor = ChessColor::WHITE;
    ChessColor opponentColor = ChessColor::BLACK;
    bool isRanked = false;
    // Taken from the analysis at each ShowMoves, so an unlock that comes later has no effect on
    // the list until it is shown again.
    bool isLocked = true;
    /// The dial is on its opening spin, which asks for no purchase.
    bool isLanding = false;

    Inject<GameAnalysis> analysis;
    Inject<MatchExit> matchExit;
    Inject<IChessboardModel> chessboardModel;
    Inject<IMatchInfoModel> matchInfoModel;
    Inject<IAnalyticsService> analyticsService;
    Inject<NavigatorShowViewSignal> showViewSignal;
    Inject<NavigatorHideViewSignal> hideViewSignal;
    Inject<SetupChessboardSignal> setupChessboardSignal;
    Inject<UpdateResultDialogSignal> updateResultDialogSignal;
    Inject<ReviewGameSignal> reviewGameSignal;
    Inject<RenderMoveAnalysisSignal> renderMoveAnalysisSignal;
    Inject<UpdateChessboardSignal> updateChessboardSignal;
    Inject<UpdateKingCheckIndicatorSignal> updateKingCheckIndicatorSignal;
    Inject<LoadChatSignal> loadChatSignal;
};

} // namespace

void BindAnalysisOffer(Context& context);
void BindAnalyzing(Context& context);
void BindGetFullGameAnalysis(Injector& injector);

void BindAnalysis(Context& context) {
    context.Bind<GameAnalysis>();
    BindGetFullGameAnalysis(context);
    BindAnalysisOffer(context);
    BindAnalyzing(context);
    // The first move's grade wakes it in the middle of a game: its layout is begun while the match is sought.
    context.PrepareAt<AnalysisView>(
        {&WhenShown<NavigatorViewId::MULTIPLAYER_FIND_DLG>, &WhenShown<NavigatorViewId::MULTIPLAYER>});
    context.AddViewOnDemand<AnalysisView, AnalysisMediator>(
        Layer::Screens, {&Context::WakeOn<UpdateResultDialogSignal>, &Context::WakeOn<ReviewGameSignal>,
                         [](Context& context, Owner& owner, std::function<void()> make) {
                             // Either change may come first, so both are given the means to make
                             // the view. The callback is copied for the first and moved into the
                             // second; swapping the two forms would hand on an emptied function.
                             auto& analysis = context.Get<GameAnalysis>();
                             owner.Precede(analysis.termsChanged, make);
                             owner.Precede(analysis.tallyChanged, std::move(make));
                         }});
    ReleaseInLobby<AnalysisView, &IMatchInfoModel::activeMatch>(context);
}

} // namespace Quorvex::Multiplayer
