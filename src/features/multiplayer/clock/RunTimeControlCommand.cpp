/*
 * Drives both clocks of a running match. Each second Tick works out the time left for the side to
 * move and sends either an update or an expiry. A swap of turns re-arms the expiry and the idle
 * warning. On the player's own turn in longer games it also watches for inactivity, first warning
 * and then resigning.
 */
#include "contracts/models/ISettingsModel.h"
#include "features/multiplayer/MatchCommand.h"
#include "utils/IServerClock.h"

namespace Quorvex::Multiplayer {
namespace {

/// Only games of this length and more end by themselves when the player has walked away.
constexpr std::int64_t IDLE_WATCH_FROM_MS = 600'000;
// Seconds between the idle warning and the resignation.
constexpr int IDLE_COUNTDOWN_SECONDS = 30;

/// The two running clocks. It keeps no time of its own: every reading comes from the board's last turn and the server's
/// clock, so stopping and starting it loses nothing.
class RunTimeControlCommand : public MatchCommand {
public:
    void Execute() {
        if (!IsRunning() || board->timersStopped) return;
        // A fresh run signal also ends this instance, as the binding below starts a new command
        // for it and two would tick side by side.
        Listen(stopTimersSignal, [this] { Release(); });
        Listen(runTimeControlSignal, [this] { Release(); });
        Listen(takeTurnSwapTimeControlSignal, &RunTimeControlCommand::OnSwap);
        Listen(receiveTurnSwapTimeControlSignal, &RunTimeControlCommand::OnSwap);
        EverySecond(&RunTimeControlCommand::Tick);

        const std::int64_t now = serverClock->currentTimestamp();
        initTimersSignal->Dispatch({.startingTimer = board->gameDuration,
                                    .playerTimer = Shown(board->PlayerTimeLeft(now)),
                                    .opponentTimer = Shown(board->OpponentTimeLeft(now)),
                                    .isPlayerTurn = board->isPlayerTurn});
    }

private:
    // For display only. In a game of 600000 ms, 603000 left is shown as 600000 and -40 as 0;
    // expiry is judged on the unclamped value.
    std::int64_t Shown(std::int64_t left) const { return std::clamp<std::int64_t>(left, 0, board->gameDuration); }

    void OnSwap() {
        // A new turn may expire and warn afresh. The resignation flag is not reset, so this
        // command resigns once at most.
        hasExpired = isPlayerTimeout = false;
        if (match->isSpeedChess) showTimeIncrementSignal->Dispatch(board->isPlayerTurn);
    }

    // An expiry leaves the command running, since the move may yet turn out to have been made in time.
    void Tick() {
        if (!IsRunning()) return Release();
        // Keeps the expiry signal to one per turn; OnSwap lifts it.
        if (hasExpired) return;

        const std::int64_t now = serverClock->currentTimestamp();
        const std::int64_t left = board->isPlayerTurn ? board->PlayerTimeLeft(now) : board->OpponentTimeLeft(now);
        hasExpired = left <= 0;
        if (!board->isPlayerTurn) {
            hasExpired ? opponentTimerExpiredSignal->Dispatch() : updateOpponentTimerSignal->Dispatch(Shown(left));
        } else if (hasExpired) {
            playerTimerExpiredSignal->Dispatch();
        } else {
            updatePlayerTimerSignal->Dispatch(Shown(left));
            WatchIdlePlayer((now - board->lastMoveTime) / 1000);
        }
    }

    // Idle time counts from the last move on the board. Nothing happens while the player's move is
    // in flight, so a slow connection is not taken for absence.
    void WatchIdlePlayer(std::int64_t idleSeconds) {
        if (board->gameDuration < IDLE_WATCH_FROM_MS || board->isPlayerMoveInFlight) return;
        const int timeout = settingsModel->autoResignTimeout;
        // The flag is touched only once the timeout is reached, so the warning goes out once per
        // turn. With a timeout of 60 it comes at 60 seconds; 90 is still within the countdown, and
        // the resignation follows at 91.
        if (idleSeconds >= timeout && !std::exchange(isPlayerTimeout, true)) playerMoveTimeoutSignal->Dispatch();
        if (idleSeconds <= timeout + IDLE_COUNTDOWN_SECONDS || std::exchange(playerResigned, true)) return;
        // A bot match is resigned through the handler directly, a match between people by a
        // request.
        if (match->isBotMatch()) {
            backendService->OnResigned(playerModel->id, false);
        } else {
            backendService->PlayerResign();
        }
    }

    bool hasExpired = false;
    bool isPlayerTimeout = false;
    bool playerResigned = false;

    Inject<IServerClock> serverClock;
    Inject<ISettingsModel> settingsModel;
    Inject<RunTimeControlSignal> runTimeControlSignal;
    Inject<StopTimersSignal> stopTimersSignal;
    Inject<TakeTurnSwapTimeControlSignal> takeTurnSwapTimeControlSignal;
    Inject<ReceiveTurnSwapTimeControlSignal> receiveTurnSwapTimeControlSignal;
    Inject<InitTimersSignal> initTimersSignal;
    Inject<UpdatePlayerTimerSignal> updatePlayerTimerSignal;
    Inject<UpdateOpponentTimerSignal> updateOpponentTimerSignal;
    Inject<PlayerTimerExpiredSignal> playerTimerExpiredSignal;
    Inject<OpponentTimerExpiredSignal> opponentTimerExpiredSignal;
    Inject<ShowTimeIncrementSignal> showTimeIncrementSignal;
    Inject<PlayerMoveTimeoutSignal> playerMoveTimeoutSignal;
};

} // namespace

void BindClocks(Injector& injector) {
    injector.BindCommand<RunTimeControlSignal, RunTimeControlCommand>();
}

} // namespace Quorvex::Multiplayer
