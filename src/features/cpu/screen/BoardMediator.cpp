/*
 * Joins the board's view to the game's signals in both directions. Moves, turns and the opponent's
 * details come in as signals and are drawn, while clicks on squares and the ends of animations go
 * out as signals. The shared base class brings the common drawing, and this class adds rolled back
 * moves, the bars and the turn panels. It holds no game state of its own: what it draws comes from
 * the signals' values.
 */
#include "contracts/cpu/ICPUStatsModel.h"
#include "contracts/cpu/IOnboardingModel.h"
#include "contracts/social/ProfileSignals.h"
#include "features/cpu/GameSignals.h"
#include "features/cpu/screen/BoardSection.h"
#include "platform/scene/Context.h"
#include "widgets/Sprites.h"
#include "widgets/board/GameBoardMediator.h"

namespace Quorvex::CPU {
namespace {

/// Draws what the board's state machine announces, and tells it of clicks and finished animations.
class BoardMediator : public GameBoardMediator<BoardSection, ComputerBoard, SetupChessboardSignal> {
public:
    void OnRegister() override {
        DrawBoard();
        RegisterMoves();
        RegisterInput();
        RegisterBars();
    }

private:
    void RegisterMoves() {
        Draw(rollBackMoveSignal, &GameBoard::RollBackMove);
        // The next two listeners report that an animation has ended, not that it has begun.
        // Whatever waits for these events would run early if they were sent when the drawing
        // starts.
        Listen(view.opponentMoveRenderComplete,
               [this] { chessboardEventSignal->Dispatch(ChessboardEvent::OPPONENT_MOVE_RENDER_COMPLETED); });
        Listen(view.moveRollBackRenderCompleted,
               [this] { chessboardEventSignal->Dispatch(ChessboardEvent::MOVE_UNDO); });
    }

    void RegisterInput() {
        Listen(disablePlayerTurnInteractionSignal, [this] { view.input.CancelDrag(); });
        Mark(showPlayerFromIndicatorSignal, hidePlayerFromIndicatorSignal, view.chessboard.playerFromIndicator);
        Listen(view.input.squareClickedSignal, [this](FileRank square) {
            // A click beside the board is passed on too, except during onboarding, when it is
            // dropped. A receiver must therefore check the square before using it to look up the
            // board.
            if (square.IsOnBoard() || !onboardingModel->isOnboardingInProgress) squareClickedSignal->Dispatch(square);
        });
    }

    void RegisterBars() {
        // The screen is made when a game begins, after the lobby sent the profile, so it asks for it again.
        ListenFromNow(updateProfileSignal, [this](const ProfileVO& profile) { view.playerBar.SetProfile(profile); });
        // This must come after the listener above: an answer sent while the request is still being
        // dispatched would otherwise find nobody listening.
        loadOwnProfileSignal->Dispatch();
        Listen(updateGameInfoSignal, &BoardMediator::OnUpdateGameInfo);
        Listen(initInfiniteTimersSignal, [this](bool isPlayerTurn) { view.ShowTurn(isPlayerTurn); });
        Listen(takeTurnSwapTimeControlSignal, [this] { view.ShowTurn(false); });
        Listen(receiveTurnSwapTimeControlSignal, [this] { view.ShowTurn(true); });
        Listen(updateResultDialogSignal, [this] {
            // An empty value equals neither true nor false, so both clocks go inactive and the
            // thinking panel is hidden. Passing false instead would show the opponent as still
            // thinking.
            view.ShowTurn(std::nullopt);
            view.EndGame();
        });
    }

    // The first lesson shows a coach with an empty third text in place of a level. In other games
    // one number gives all three parts: strength 3 picks avatar 3, the king name for 3 and a level
    // text with 3 in it.
    void OnUpdateGameInfo(const GameInfoVO& info) {
        if (info.isOnboarding)
            return view.opponentBar.SetCharacter("Coach", Tr("ComputerTable", "onboardingCoach"), std::string());
        view.opponentBar.SetCharacter(
            Sprites::CPUAvatar(info.cpuStrength),
            Tr("DynamicTable", "computerKingName", ICPUStatsModel::GetKingName(info.cpuStrength)),
            Tr("DynamicTable", "lobbyNamedNumber", Tr("ComputerTable", "computerBoardLevel"), info.cpuStrength));
    }

    Inject<IOnboardingModel> onboardingModel;

    Inject<ChessboardEventSignal> chessboardEventSignal;
    Inject<DisablePlayerTurnInteractionSignal> disablePlayerTurnInteractionSignal;
    Inject<HidePlayerFromIndicatorSignal> hidePlayerFromIndicatorSignal;
    Inject<InitInfiniteTimersSignal> initInfiniteTimersSignal;
    Inject<LoadOwnProfileSignal> loadOwnProfileSignal;
    Inject<ReceiveTurnSwapTimeControlSignal> receiveTurnSwapTimeControlSignal;
    Inject<RollBackMoveSignal> rollBackMoveSignal;
    Inject<ShowPlayerFromIndicatorSignal> showPlayerFromIndicatorSignal;
    Inject<SquareClickedSignal> squareClickedSignal;
    Inject<TakeTurnSwapTimeControlSignal> takeTurnSwapTimeControlSignal;
    Inject<UpdateGameInfoSignal> updateGameInfoSignal;
    Inject<UpdateProfileSignal> updateProfileSignal;
    Inject<UpdateResultDialogSignal> updateResultDialogSignal;
};

} // namespace

void BindBoardSection(Context& context) {
    context.BindMediator<BoardSection, BoardMediator>();
}

} // namespace Quorvex::CPU
