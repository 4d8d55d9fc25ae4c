/*
 * Answers AiTurnSignal with one move for the computer's side. Execute picks the source by game
 * mode and tutorial state, and the three routines wait in their own way before handing a move to
 * ExecOnAiMove, which plays it and reports it to the board's state machine. Because the routines
 * are suspended while they wait, the game can change under them: an abandoned position releases
 * the command, and the engine and puzzle routines also check that the mode is still the one they
 * began with.
 */
#include "contracts/chess/AiMoveTimes.h"
#include "contracts/chess/IChessAiService.h"
#include "contracts/cpu/IOnboardingModel.h"
#include "core/Command.h"
#include "core/Random.h"
#include "features/cpu/GameSignals.h"
#include "features/cpu/states/BoardMoves.h"

namespace Quorvex::CPU {
namespace {

constexpr double PUZZLE_THINK_SECONDS = 1;
constexpr double TUTORIAL_THINK_SECONDS = 1.25;
constexpr double TUTORIAL_PAUSE_SECONDS = 1.1;

/// Plays the computer's move: the engine's, the tutorial's or the puzzle's.
class AiTurnCommand : public Command {
public:
    Routine Execute() {
        ListenOnce(positionAbandonedSignal, [this] { Release(); });
        gameMode = appInfo->gameMode;
        // Raised before the routines run, so the engine's request already carries this move's
        // number.
        ++board->aiMoveNumber;

        if (gameMode == GameMode::PUZZLE)
            co_await PlayPuzzleMove();
        else if (onboarding->isOnboardingInProgress)
            co_await PlayTutorialMove();
        else
            co_await PlayEngineMove();
        Release();
    }

private:
    Routine PlayEngineMove() {
        // The turn began with the player's move, which may come long after its frame began.
        const double earliest = Clock::UnscaledNow() + AiMoveTimes::M_CPU;
        // The earliest time was fixed before the engine was asked, so its thinking counts towards
        // the wait: a quick answer is held back, and a slow one is played at once.
        const auto [from, to, promo] = co_await chessAiService->GetAiMove(GetRequest());
        co_await Until([earliest] { return Clock::Reached(Clock::UnscaledTime(), earliest); });
        // Checked after the last wait and before the rules service is used, since by now that may
        // hold another match's position.
        if (HasLeftGame()) co_return;

        const ChessMove move{from, to, std::nullopt, promo};
        // A crashed or illegal answer is replaced by a random legal move, so the turn still ends.
        // The crash marker arrives in the promo field, and is tested first so that a crashed
        // answer is not checked as a move.
        const bool hasFailed = promo == BOT_MOVE_CRASHED || !moves->IsLegal(move);
        ExecOnAiMove(hasFailed ? Random::Pick(chessService->GetLegalMoves()) : move);
    }

    Routine PlayTutorialMove() {
        co_await Seconds(TUTORIAL_THINK_SECONDS);
        // The step is read after the pause, and the next step is announced only once the reply has
        // been played and seen for a moment.
        ExecOnAiMove(onboarding->GetAIMove(onboarding->onboardingProgress));
        co_await Seconds(TUTORIAL_PAUSE_SECONDS);
        onboardingNextStepSignal->Dispatch();
    }

    Routine PlayPuzzleMove() {
        co_await Seconds(PUZZLE_THINK_SECONDS);
        if (HasLeftGame()) co_return;

        const auto move = puzzleService->GetCurrentMove();
        // The line advances before the reply is played, so whoever reacts to the move, such as a
        // hint request, finds the player's next move as the current one. The reply itself was read
        // beforehand.
        puzzleService->NextMove();
        if (move)
            ExecOnAiMove(ChessMove::Parse(*move));
        else // The player has found the whole line, although it does not end the game.
            chessboardEventSignal->Dispatch(ChessboardEvent::GAME_ENDED);
    }

    void ExecOnAiMove(const ChessMove& move) {
        moves->PlayOpponentMove(move);
        // Stepping back needs MOVES_PER_STEP moves in the list, the same minimum that StepCommand
        // keeps.
        if (board->moveList.size() >= MOVES_PER_STEP) toggleStepBackwardSignal->Dispatch(true);
        chessboardEventSignal->Dispatch(ChessboardEvent::OPPONENT_MOVE_COMPLETE);
    }

    /// An invitation takes the player straight to an online match, which then owns the rules game.
    bool HasLeftGame() const { return appInfo->gameMode != gameMode; }

    AiMoveInputVO GetRequest() const {
        return {.aiColor = board->opponentColor,
                .playerColor = board->playerColor,
                .lastPlayerMove = board->lastPlayerMove,
                .squares = board->squares,
                .opponentTimer = board->opponentTimer,
                .aiMoveDelay = board->aiMoveDelay,
                .aiMoveNumber = board->aiMoveNumber,
                .cpuStrengthPct = static_cast<float>(game->cpuStrength) / CPUSettings::MAX_STRENGTH,
                .fen = chessService->GetFen(),
                .history = chessService->GetHistory()};
    }

    // The mode at the start of the turn, which HasLeftGame compares with the current one.
    GameMode gameMode = GameMode::NONE;

    Inject<BoardMoves> moves;
    Inject<IChessboardModel> board;
    Inject<ICPUGameModel> game;
    Inject<IAppInfoModel> appInfo;
    Inject<IOnboardingModel> onboarding;
    Inject<IChessService> chessService;
    Inject<IChessAiService> chessAiService;
    Inject<IPuzzleService> puzzleService;
    Inject<ChessboardEventSignal> chessboardEventSignal;
    Inject<PositionAbandonedSignal> positionAbandonedSignal;
    Inject<ToggleStepBackwardSignal> toggleStepBackwardSignal;
    Inject<OnboardingNextStepSignal> onboardingNextStepSignal;
};

} // namespace

void BindAiTurnCommand(Injector& injector) {
    injector.BindCommand<AiTurnSignal, AiTurnCommand>();
}

} // namespace Quorvex::CPU
