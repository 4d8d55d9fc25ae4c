#include "contracts/cpu/IOnboardingModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "core/Command.h"
#include "features/cpu/GameSignals.h"
#include "features/cpu/model/IChessboardModel.h"

#include <cctype>

namespace Quorvex::CPU {
namespace {

/// Passes a click on to the board. The tutorial lets only the square of its current step through, and keeps its
/// hint on the board when that click only picks the piece up.
struct ChessboardSquareClickedCommand : Command {
    Inject<IChessboardModel> board;
    Inject<IOnboardingModel> onboarding;
    Inject<ChessboardEventSignal> chessboardEventSignal;
    Inject<DisablePlayerTurnInteractionSignal> disablePlayerTurnInteractionSignal;
    Inject<CancelHintSingal> cancelHintSingal;

    void Execute(FileRank clickedLocation) {
        if (!clickedLocation.IsOnBoard()) return chessboardEventSignal->Dispatch(ChessboardEvent::OFFBOARD_CLICKED);
        if (!IsAllowed(clickedLocation)) return disablePlayerTurnInteractionSignal->Dispatch();
        board->clickedSquare = clickedLocation;
        chessboardEventSignal->Dispatch(ChessboardEvent::SQUARE_CLICKED);
        // The coach's arrow starts from the piece that his step asks for, and his bubble names it until the piece
        // has gone where it points.
        if (onboarding->isOnboardingInProgress && IsSelected(clickedLocation)) return;
        cancelHintSingal->Dispatch();
    }

    bool IsSelected(FileRank square) const {
        const bool hasSelection = board->currentState == CCS::PlayerTurnPieceSelected ||
                                  board->currentState == CCS::OpponentTurnPieceSelected;
        return hasSelection && board->playerFromSquare == square;
    }

    bool IsAllowed(FileRank square) const {
        return !onboarding->isOnboardingInProgress ||
               onboarding->GetPlayerFileRank(onboarding->onboardingProgress) == square;
    }
};

/// Takes the piece that a pawn becomes. Moves are saved with its letter in lower case, whatever the colour.
struct ChessboardPromoCommand : Command {
    Inject<IChessboardModel> board;
    Inject<ChessboardEventSignal> chessboardEventSignal;

    void Execute(const std::string& pieceName) {
        board->selectedPromo = std::string(1, static_cast<char>(std::tolower(pieceName.at(0))));
        chessboardEventSignal->Dispatch(ChessboardEvent::PROMO_SELECTED);
    }
};

/// Leaves the menu and ends the game as lost.
struct ResignCommand : Command {
    Inject<IChessboardModel> board;
    Inject<IPreferencesModel> preferences;
    Inject<NavigatorEventSignal> navigatorEventSignal;
    Inject<ChessboardEventSignal> chessboardEventSignal;

    void Execute() {
        navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_CPU);
        board->gameEndReason = GameEndReason::RESIGNATION;
        board->winnerId.reset();
        ++preferences->resignCount;
        chessboardEventSignal->Dispatch(ChessboardEvent::GAME_ENDED);
    }
};

} // namespace

void BindInputCommands(Injector& injector) {
    injector.BindCommand<SquareClickedSignal, ChessboardSquareClickedCommand>();
    injector.BindCommand<PromoSelectedSignal, ChessboardPromoCommand>();
    injector.BindCommand<ResignSignal, ResignCommand>();
}

} // namespace Quorvex::CPU
