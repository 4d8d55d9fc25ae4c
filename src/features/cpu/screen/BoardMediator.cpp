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
class BoardMediator : public GameBoardMediator<BoardSection> {
public:
    void OnRegister() override {
        RegisterMoves();
        RegisterInput();
        RegisterBars();
    }

private:
    void RegisterMoves() {
        Listen(setupChessboardSignal, [this](const SetupChessboardVO& vo) { view.SetupChessboard(vo.isPlayerWhite); });
        Draw(updateChessboardSignal, &GameBoard::UpdateChessboard);
        Draw(updatePlayerMoveSignal, &GameBoard::UpdatePlayerMove);
        Draw(updatePlayerPrePromoMoveSignal, &GameBoard::UpdatePlayerPrePromoMove);
        Draw(updatePromoSignal, &GameBoard::UpdatePiecesPostPromo);
        Draw(updateOpponentMoveSignal, &GameBoard::UpdateOpponentMove);
        Draw(rollBackMoveSignal, &GameBoard::RollBackMove);
        Draw(updateMoveForResumeSignal, &GameBoard::UpdateMoveForResume);
        Listen(view.opponentMoveRenderComplete,
               [this] { chessboardEventSignal->Dispatch(ChessboardEvent::OPPONENT_MOVE_RENDER_COMPLETED); });
        Listen(view.moveRollBackRenderCompleted,
               [this] { chessboardEventSignal->Dispatch(ChessboardEvent::MOVE_UNDO); });
    }

    void RegisterInput() {
        Draw(showPossibleMovesSignal, &GameBoard::ShowPossibleMoves);
        Draw(hidePossibleMovesSignal, &GameBoard::HidePossibleMoves);
        Draw(enablePlayerTurnInteractionSignal, &GameBoard::EnableInteraction);
        Draw(enableOpponentTurnInteractionSignal, &GameBoard::EnableInteraction);
        Listen(disablePlayerTurnInteractionSignal, [this] { view.input.CancelDrag(); });
        Mark(showPlayerFromIndicatorSignal, hidePlayerFromIndicatorSignal, view.chessboard.playerFromIndicator);
        Mark(showPlayerToIndicatorSignal, hidePlayerToIndicatorSignal, view.chessboard.playerToIndicator);
        Listen(view.input.squareClickedSignal, [this](FileRank square) {
            if (square.IsOnBoard() || !onboardingModel->isOnboardingInProgress) squareClickedSignal->Dispatch(square);
        });
    }

    void RegisterBars() {
        Listen(updateProfileSignal, [this](const ProfileVO& profile) { view.playerBar.SetProfile(profile); });
        Listen(updateGameInfoSignal, &BoardMediator::OnUpdateGameInfo);
        Listen(initInfiniteTimersSignal, [this](bool isPlayerTurn) { view.ShowTurn(isPlayerTurn); });
        Listen(takeTurnSwapTimeControlSignal, [this] { view.ShowTurn(false); });
        Listen(receiveTurnSwapTimeControlSignal, [this] { view.ShowTurn(true); });
        Listen(updateResultDialogSignal, [this] {
            view.ShowTurn(std::nullopt);
            view.EndGame();
        });
    }

    void OnUpdateGameInfo(const GameInfoVO& info) {
        if (info.isOnboarding)
            return view.opponentBar.SetCharacter("Coach", Tr("ComputerTable", "onboardingCoach"), std::string());
        view.opponentBar.SetCharacter(
            Sprites::CPUAvatar(info.cpuStrength), ICPUStatsModel::GetLevelName(info.cpuStrength),
            Tr("DynamicTable", "lobbyNamedNumber", Tr("ComputerTable", "computerBoardLevel"), info.cpuStrength));
    }

    Inject<IOnboardingModel> onboardingModel;

    Inject<ChessboardEventSignal> chessboardEventSignal;
    Inject<DisablePlayerTurnInteractionSignal> disablePlayerTurnInteractionSignal;
    Inject<EnableOpponentTurnInteractionSignal> enableOpponentTurnInteractionSignal;
    Inject<EnablePlayerTurnInteractionSignal> enablePlayerTurnInteractionSignal;
    Inject<HidePlayerFromIndicatorSignal> hidePlayerFromIndicatorSignal;
    Inject<HidePlayerToIndicatorSignal> hidePlayerToIndicatorSignal;
    Inject<HidePossibleMovesSignal> hidePossibleMovesSignal;
    Inject<InitInfiniteTimersSignal> initInfiniteTimersSignal;
    Inject<ReceiveTurnSwapTimeControlSignal> receiveTurnSwapTimeControlSignal;
    Inject<RollBackMoveSignal> rollBackMoveSignal;
    Inject<SetupChessboardSignal> setupChessboardSignal;
    Inject<ShowPlayerFromIndicatorSignal> showPlayerFromIndicatorSignal;
    Inject<ShowPlayerToIndicatorSignal> showPlayerToIndicatorSignal;
    Inject<ShowPossibleMovesSignal> showPossibleMovesSignal;
    Inject<SquareClickedSignal> squareClickedSignal;
    Inject<TakeTurnSwapTimeControlSignal> takeTurnSwapTimeControlSignal;
    Inject<UpdateChessboardSignal> updateChessboardSignal;
    Inject<UpdateGameInfoSignal> updateGameInfoSignal;
    Inject<UpdateMoveForResumeSignal> updateMoveForResumeSignal;
    Inject<UpdateOpponentMoveSignal> updateOpponentMoveSignal;
    Inject<UpdatePlayerMoveSignal> updatePlayerMoveSignal;
    Inject<UpdatePlayerPrePromoMoveSignal> updatePlayerPrePromoMoveSignal;
    Inject<UpdateProfileSignal> updateProfileSignal;
    Inject<UpdatePromoSignal> updatePromoSignal;
    Inject<UpdateResultDialogSignal> updateResultDialogSignal;
};

} // namespace

void BindBoardSection(Context& context) {
    context.BindMediator<BoardSection, BoardMediator>();
}

} // namespace Quorvex::CPU
