#include "contracts/match/MatchSignals.h"
#include "contracts/multiplayer/IChessboardModel.h"
#include "features/multiplayer/GameSignals.h"
#include "features/multiplayer/screen/GameView.h"
#include "platform/scene/Context.h"
#include "widgets/board/GameBoardMediator.h"

namespace Quorvex::Multiplayer {
namespace {

/// Draws what the board's state machine announces, and tells it of clicks and finished animations.
class BoardMediator : public GameBoardMediator<BoardSection> {
public:
    void OnRegister() override {
        RegisterMoves();
        RegisterInput();
    }

private:
    void RegisterMoves() {
        Listen(setupChessboardSignal, [this](const SetupChessboardVO& vo) { view.SetupChessboard(vo.isPlayerWhite); });
        Listen(checkSignal, [this](const MoveVO& move) { view.UpdateKingCheckIndicator(move, true); });
        Draw(positionSignal, &GameBoard::UpdateChessboard);
        Draw(playerMoveSignal, &GameBoard::UpdatePlayerMove);
        Draw(prePromoMoveSignal, &GameBoard::UpdatePlayerPrePromoMove);
        Draw(promoSignal, &GameBoard::UpdatePiecesPostPromo);
        Draw(opponentMoveSignal, &GameBoard::UpdateOpponentMove);
        Draw(resumedMoveSignal, &GameBoard::UpdateMoveForResume);
        Draw(resetCapturedPiecesSignal, &GameBoard::ResetCapturedPieces);
        Draw(resultsSignal, &GameBoard::EndGame);
        Listen(view.opponentMoveRenderComplete, [this] {
            if (chessboardModel->IsValidChallenge())
                chessboardEventSignal->Dispatch(ChessboardEvent::OPPONENT_MOVE_RENDER_COMPLETED);
        });
    }

    void RegisterInput() {
        Draw(showPossibleMovesSignal, &GameBoard::ShowPossibleMoves);
        Draw(hidePossibleMovesSignal, &GameBoard::HidePossibleMoves);
        Draw(playerTurnSignal, &GameBoard::EnableInteraction);
        Draw(opponentTurnSignal, &GameBoard::EnableInteraction);
        Mark(showToIndicatorSignal, hideToIndicatorSignal, view.chessboard.playerToIndicator);
        Listen(hideFromIndicatorSignal, [this] { view.chessboard.playerFromIndicator.Hide(); });
        Listen(view.input.squareClickedSignal, [this](FileRank square) {
            if (chessboardModel->IsValidChallenge()) squareClickedSignal->Dispatch(square);
        });
    }

    Inject<IChessboardModel> chessboardModel;
    Inject<ChessboardEventSignal> chessboardEventSignal;
    Inject<SquareClickedSignal> squareClickedSignal;

    Inject<SetupChessboardSignal> setupChessboardSignal;
    Inject<UpdateChessboardSignal> positionSignal;
    Inject<UpdateKingCheckIndicatorSignal> checkSignal;
    Inject<UpdatePlayerMoveSignal> playerMoveSignal;
    Inject<UpdatePlayerPrePromoMoveSignal> prePromoMoveSignal;
    Inject<UpdatePromoSignal> promoSignal;
    Inject<UpdateOpponentMoveSignal> opponentMoveSignal;
    Inject<UpdateMoveForResumeSignal> resumedMoveSignal;
    Inject<ResetCapturedPiecesSignal> resetCapturedPiecesSignal;
    Inject<UpdateResultDialogSignal> resultsSignal;

    Inject<ShowPossibleMovesSignal> showPossibleMovesSignal;
    Inject<HidePossibleMovesSignal> hidePossibleMovesSignal;
    Inject<EnablePlayerTurnInteractionSignal> playerTurnSignal;
    Inject<EnableOpponentTurnInteractionSignal> opponentTurnSignal;
    Inject<ShowPlayerToIndicatorSignal> showToIndicatorSignal;
    Inject<HidePlayerToIndicatorSignal> hideToIndicatorSignal;
    Inject<HidePlayerFromIndicatorSignal> hideFromIndicatorSignal;
};

} // namespace

void BindBoardSection(Context& context) {
    context.BindMediator<BoardSection, BoardMediator>();
}

} // namespace Quorvex::Multiplayer
