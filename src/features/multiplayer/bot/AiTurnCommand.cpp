/*
 * Plays one bot turn per AiTurnSignal. Execute fixes a think time, asks the chess AI for a move at
 * once, waits out what is left of that time and then hands the move to the backend service. While
 * it waits, a watchdog may report the opponent as gone and app events may credit lost time. The
 * board can change during each wait, so these paths ask IsStillToMove before they act.
 */
#include "contracts/app/AppSignals.h"
#include "contracts/chess/AiMoveTimes.h"
#include "contracts/chess/IChessAiService.h"
#include "contracts/chess/IChessService.h"
#include "contracts/match/FindMatchAction.h"
#include "contracts/match/TimeControl.h"
#include "contracts/multiplayer/Promotions.h"
#include "core/Random.h"
#include "features/multiplayer/MatchCommand.h"
#include "utils/IServerClock.h"

#include <cmath>

namespace Quorvex::Multiplayer {
namespace {

namespace Bots = Quorvex::Wire::Bots;

// Grace on top of the think time before a bot without an answer is reported as gone.
constexpr double WATCHDOG_SECONDS = 2;

// The first match wins: a requested bot game, then a short clock of 10, 20 or 30 seconds, then the
// mode. Any mode not listed is paced like a five-minute game.
AiMoveDelay DelayKindOf(const Chessboard& board, GameTimeMode mode, bool isBotRequest) {
    if (isBotRequest) return AiMoveDelay::ONLINE_BOT;
    switch (Bots::ShortClockSeconds(board.backendOpponentTimer)) {
    case 10: return AiMoveDelay::LESS_10_S;
    case 20: return AiMoveDelay::LESS_20_S;
    case 30: return AiMoveDelay::CPU;
    default: break;
    }
    switch (mode) {
    case GameTimeMode::OneMin: return AiMoveDelay::ONLINE_1M;
    case GameTimeMode::ThreeMin: return AiMoveDelay::ONLINE_3M;
    case GameTimeMode::TenMin: return AiMoveDelay::ONLINE_10M;
    case GameTimeMode::ThirtyMin: return AiMoveDelay::ONLINE_30M;
    default: return AiMoveDelay::ONLINE_5M;
    }
}

/// One move of the bot, made after a think time like a person's.
class AiTurnCommand : public MatchCommand {
public:
    Routine Execute() {
        if (!IsRunning()) co_return;
        // The move count marks the turn this command answers. If a move is added while it waits,
        // the counts differ and its own move is dropped.
        ply = board->moveList.size();
        // Raised before the think time is worked out, because both the range and the seeded time
        // depend on the new number.
        ++board->aiMoveNumber;
        const bool isBotRequest = findMatchAction->IsBotRequest();
        const Bots::Range range = Bots::ThinkRange(TimeControl::Of(match->gameTimeMode).minutes, isBotRequest,
                                                   board->backendOpponentTimer, board->aiMoveNumber);
        // The server works out the bot's clock from the seed that it gave; a bot that plays on for a person who has
        // left draws its own. The draw is made either way, so that the game's later chances, the move selection's
        // among them, follow a seeded run as they did before.
        const float drawn = Random::Range(range.min, range.max);
        board->botDelay = match->botSeed ? Bots::ThinkSeconds(*match->botSeed, board->aiMoveNumber, range) : drawn;
        board->botMoveTimestamp = serverClock->currentTimestamp();
        // The deadline is set before the AI is asked, so its computing time counts towards the
        // think time. With a delay of 3 seconds and an answer after 1, about 2 seconds remain to
        // wait.
        const double due = Clock::UnscaledTime() + board->botDelay;
        Listen(gameAppEventSignal, &AiTurnCommand::OnAppEvent);
        Delay(board->botDelay + WATCHDOG_SECONDS, &AiTurnCommand::OnWatchdog);

        const auto [from, to, promo] =
            co_await chessAiService->GetAiMove(Request(DelayKindOf(*board, match->gameTimeMode, isBotRequest)));
        // An answer has come, so the watchdog must not fire during the rest of the wait.
        CancelDelay(&AiTurnCommand::OnWatchdog);
        co_await RealSeconds(due - Clock::UnscaledTime());
        // Checked again because the match may have ended or moved on during either wait. An
        // opponent reported as gone is brought back before the move is played.
        if (IsStillToMove()) {
            if (isReportedGone) backendService->OnOpponentReturned();
            Answer(promo == BOT_MOVE_CRASHED ? Random::Pick(chessService->GetLegalMoves())
                                             : ChessMove{from, to, {}, promo});
        }
        Release();
    }

private:
    AiMoveInputVO Request(AiMoveDelay pacing) const {
        return {.aiColor = board->opponentColor,
                .playerColor = board->playerColor,
                .lastPlayerMove = board->lastPlayerMove,
                .squares = board->squares,
                .opponentTimer = board->backendOpponentTimer,
                .aiMoveDelay = pacing,
                .aiMoveNumber = board->aiMoveNumber,
                .cpuStrengthPct = findMatchAction->IsBotRequest() ? 0 : match->botDifficulty,
                .fen = chessService->GetFen(),
                .history = chessService->GetHistory(),
                .mayClaimFiftyMoveDraw = true,
                .isBot = true};
    }

    // The turn is still open only while the match runs, no move has been added and the board is
    // not ending.
    bool IsStillToMove() const { return IsRunning() && board->moveList.size() == ply && !board->isEnding; }

    // The AI request is not dropped here. If its answer comes late and the turn is still open,
    // Execute still plays it.
    void OnWatchdog() {
        if (!IsStillToMove()) return Release();
        isReportedGone = true;
        backendService->OnOpponentLeft();
    }

    // The bot resigns instead of moving only if it was marked to, is behind by at least
    // ResignDeficit, the player has more than PlayerTimeToResignMs left and no reactionary capture
    // is available.
    void Answer(const ChessMove& move) {
        if (board->aiWillResign && chessService->GetScore(board->playerColor) >= Bots::ResignDeficit &&
            board->backendPlayerTimer > Bots::PlayerTimeToResignMs && !chessAiService->IsReactionaryCaptureAvailable())
            return backendService->OnResigned(match->opponentPublicProfile->playerId, false);

        backendService->BotMatchTakeTurn({.fromSquare = board->squares[move.from],
                                          .toSquare = board->squares[move.to],
                                          .promo = move.promo,
                                          .moveFlag = GetMoveFlagFromPromo(move.promo)},
                                         true);
    }

    /// The bot gets back the time for which a pause of the app kept it from moving.
    void OnAppEvent(AppEvent event) {
        if (!IsStillToMove() || isReportedGone) return;
        const std::int64_t now = serverClock->currentTimestamp();
        if (event == AppEvent::PAUSED) timeAtAppPaused = now;
        if (event != AppEvent::RESUMED || !timeAtAppPaused) return;

        // Timestamps are in milliseconds, the delay in seconds. Only time after the move was due
        // is given back: for a move due at 13000, a pause from 11000 to 20000 earns 7000, and one
        // that ends at 12000 earns 0. The exchange clears the pause, so it is counted once.
        const std::int64_t due = board->botMoveTimestamp + std::llround(board->botDelay * 1000);
        const std::int64_t heldUpSince = std::max(due, *std::exchange(timeAtAppPaused, std::nullopt));
        board->opponentTimeEarned += std::max<std::int64_t>(now - heldUpSince, 0);
    }

    std::size_t ply = 0;
    bool isReportedGone = false;
    std::optional<std::int64_t> timeAtAppPaused;

    Inject<FindMatchAction> findMatchAction;
    Inject<IServerClock> serverClock;
    Inject<IChessService> chessService;
    Inject<IChessAiService> chessAiService;
    Inject<GameAppEventSignal> gameAppEventSignal;
};

} // namespace

void BindBot(Injector& injector) {
    injector.BindCommand<AiTurnSignal, AiTurnCommand>();
}

} // namespace Quorvex::Multiplayer
