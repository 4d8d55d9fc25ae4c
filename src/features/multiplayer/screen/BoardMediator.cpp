/*
 * Joins the online board to the signals around it, in both directions. Checks, captured pieces and
 * results come in as signals and are drawn on the view; square clicks and the end of the
 * opponent's move animation go out. What goes out is dropped unless the chessboard model holds a
 * valid challenge, while drawing has no such guard here.
 */
#include "contracts/match/MatchSignals.h"
#include "contracts/multiplayer/IChessboardModel.h"
#include "features/multiplayer/GameSignals.h"
#include "features/multiplayer/screen/GameView.h"
#include "platform/scene/Context.h"
#include "widgets/board/GameBoardMediator.h"

namespace Quorvex::Multiplayer {
namespace {

/// Draws what the board's state machine announces, and tells it of clicks and finished animations.
class BoardMediator : public GameBoardMediator<BoardSection, OnlineBoard, SetupChessboardSignal> {
public:
    void OnRegister() override {
        DrawBoard();
        RegisterMoves();
        RegisterInput();
    }

private:
    void RegisterMoves() {
        Listen(checkSignal, [this](const MoveVO& move) { view.UpdateKingCheckIndicator(move, true); });
        Draw(resetCapturedPiecesSignal, &GameBoard::ResetCapturedPieces);
        Draw(resultsSignal, &GameBoard::EndGame);
        // The animation can finish after the challenge has ended, and the event would then reach a
        // state machine with no valid game behind it.
        Listen(view.opponentMoveRenderComplete, [this] {
            if (chessboardModel->IsValidChallenge())
                chessboardEventSignal->Dispatch(ChessboardEvent::OPPONENT_MOVE_RENDER_COMPLETED);
        });
    }

    void RegisterInput() {
        Listen(hideFromIndicatorSignal, [this] { view.chessboard.playerFromIndicator.Hide(); });
        Listen(view.input.squareClickedSignal, [this](FileRank square) {
            // The square is passed on as it was clicked; whether it selects a piece or makes a
            // move isn't decided here.
            if (chessboardModel->IsValidChallenge()) squareClickedSignal->Dispatch(square);
        });
    }

    Inject<IChessboardModel> chessboardModel;
    Inject<ChessboardEventSignal> chessboardEventSignal;
    Inject<SquareClickedSignal> squareClickedSignal;
    Inject<UpdateKingCheckIndicatorSignal> checkSignal;
    Inject<ResetCapturedPiecesSignal> resetCapturedPiecesSignal;
    Inject<UpdateResultDialogSignal> resultsSignal;
    Inject<HidePlayerFromIndicatorSignal> hideFromIndicatorSignal;
};

} // namespace

void BindBoardSection(Context& context) {
    context.BindMediator<BoardSection, BoardMediator>();
}

} // namespace Quorvex::Multiplayer
