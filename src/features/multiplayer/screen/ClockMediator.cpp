/*
 * Feeds the clock panel from the match's timer signals and handles a lost link on either side.
 * Init, turn and tick signals set the times and which clock runs. When the player's own link
 * drops, the timers are stopped and both clocks flash until reconnection resumes them; when the
 * opponent's drops, a countdown notice appears. The results signal clears the notices and fixes
 * the final times.
 */
#include "contracts/backend/ConnectionSignals.h"
#include "contracts/match/FindMatchSignals.h"
#include "contracts/match/MatchSignals.h"
#include "contracts/models/IMatchInfoModel.h"
#include "contracts/models/ISettingsModel.h"
#include "contracts/multiplayer/IChessboardModel.h"
#include "features/multiplayer/GameSignals.h"
#include "features/multiplayer/screen/ClockPanel.h"
#include "platform/scene/Context.h"
#include "utils/IServerClock.h"

namespace Quorvex::Multiplayer {
namespace {

constexpr int PLAYER_AUTO_RESIGN_SECONDS = 30;
constexpr double NOTICE_LINGER_SECONDS = 2;

/// Shows the clocks' times, and freezes them for as long as the link is down.
class ClockMediator : public Mediator<ClockPanel> {
public:
    void OnRegister() override {
        RegisterTimes();
        // Only a match on screen hears of the link; a match that begins reads its clocks afresh.
        ListenFromNow(gameDisconnectingSignal, &ClockMediator::OnGameDisconnecting);
        ListenFromNow(reconnectionCompleteSignal, &ClockMediator::OnReconnectionComplete);
        Listen(opponentPingedForConnectionSignal, &ClockMediator::OnOpponentPingedForConnection);
        // The notice goes with the next change of turn, since SetTurn hides it.
        Listen(playerMoveTimeoutSignal, [this] { view.playerAutoResign.Start(PLAYER_AUTO_RESIGN_SECONDS); });
        Listen(updateFindViewSignal, [this] { view.HideNotices(); });
        Listen(updateResultDialogSignal, [this](const ResultsVO& results, bool) {
            view.HideNotices();
            // Each side's clock stopped at its own last tick; the server's times are the same on both.
            if (results.endTimes) {
                // Set before the check for an expired timer below, so that a fallen flag ends at 0
                // whatever the end times say.
                view.player.SetTime(results.endTimes->player);
                view.opponent.SetTime(results.endTimes->opponent);
            }
            // The other side may have seen the flag fall first.
            if (results.reason == GameEndReason::TIMER_EXPIRED)
                (results.playerWins ? view.opponent : view.player).SetTime(0);
            // Both clocks stop, whichever side was to move.
            view.player.SetRunning(false);
            view.opponent.SetRunning(false);
        });
    }

private:
    void RegisterTimes() {
        Listen(initTimersSignal, [this](const InitTimerVO& vo) { view.InitTimers(vo); });
        // Taking a turn ends the player's time, so false sets the opponent's clock running;
        // receiving the turn does the reverse.
        Listen(takeTurnSignal, [this] { view.SetTurn(false); });
        Listen(receiveTurnSignal, [this] { view.SetTurn(true); });
        Listen(updatePlayerTimerSignal, [this](std::int64_t time) { view.TickPlayerTimer(time); });
        Listen(updateOpponentTimerSignal, [this](std::int64_t time) { view.opponent.SetTime(time); });
        // Goes through the same method as a normal tick, so the warning still sounds if the last
        // tick was above the threshold.
        Listen(playerTimerExpiredSignal, [this] { view.TickPlayerTimer(0); });
        Listen(opponentTimerExpiredSignal, [this] { view.opponent.SetTime(0); });
        Listen(showTimeIncrementSignal, [this](bool isPlayer) {
            (isPlayer ? view.player : view.opponent).ShowTimeIncrement(settingsModel->speedChessTimeIncrement);
        });
    }

    // Needs both the panel on screen and an active match; the handlers below rely on it before
    // they read activeMatch.
    bool IsInMatch() const { return view.IsShown() && matchInfoModel->activeMatch; }

    void OnGameDisconnecting() {
        if (!IsInMatch()) return;
        // The timers are stopped as well as the display, so no ticks should change the times while
        // the clocks flash.
        stopTimersSignal->Dispatch();
        view.FlashClocks(true);
    }

    void OnReconnectionComplete() {
        // The link can come back after the challenge has ended, and time control must not be
        // resumed then.
        if (!IsInMatch() || !chessboardModel->IsValidChallenge()) return;
        // Marked as a resume because the clocks carry on from where OnGameDisconnecting stopped
        // them.
        runTimeControlSignal->Dispatch({.isResume = true});
        view.FlashClocks(false);
    }

    // Takes both halves of an opponent's dropout: returned false starts the notice with the
    // seconds allowed, returned true lets it linger for 2 s and then hides it. Either way the
    // opponent's status is then sent on, unless the clock check below returns first.
    void OnOpponentPingedForConnection(bool returned, int seconds) {
        if (!IsInMatch()) return;
        if (returned) {
            view.opponentConnectionMonitor.HideAfter(NOTICE_LINGER_SECONDS);
        } else {
            // With less on the clock, the flag falls first.
            if (view.opponent.Time() < seconds * std::int64_t{1000}) return;
            // Reached when the clock covers the whole wait. For 30 s, an opponent with 20,000 ms
            // left gets no notice and no status update, while one with exactly 30,000 gets both.
            view.opponentConnectionMonitor.Start(seconds);
        }
        const auto opponent = matchInfoModel->activeMatch->opponentPublicProfile;
        ProfileVO status;
        status.playerId = opponent->playerId;
        // While the opponent is away this is false even if the stored profile still says online;
        // on return the profile decides.
        status.isOnline = returned && opponent->isOnline;
        // Measured against the server's clock, so a wrong time on the device doesn't affect it.
        status.isActive = opponent->isActive(serverClock->currentTimestamp());
        forceUpdateFriendOnlineStatusSignal->Dispatch(status);
    }

    Inject<IChessboardModel> chessboardModel;
    Inject<IMatchInfoModel> matchInfoModel;
    Inject<IServerClock> serverClock;
    Inject<ISettingsModel> settingsModel;

    Inject<ForceUpdateFriendOnlineStatusSignal> forceUpdateFriendOnlineStatusSignal;
    Inject<GameDisconnectingSignal> gameDisconnectingSignal;
    Inject<InitTimersSignal> initTimersSignal;
    Inject<OpponentPingedForConnectionSignal> opponentPingedForConnectionSignal;
    Inject<OpponentTimerExpiredSignal> opponentTimerExpiredSignal;
    Inject<PlayerMoveTimeoutSignal> playerMoveTimeoutSignal;
    Inject<PlayerTimerExpiredSignal> playerTimerExpiredSignal;
    Inject<ReceiveTurnSwapTimeControlSignal> receiveTurnSignal;
    Inject<ReconnectionCompleteSignal> reconnectionCompleteSignal;
    Inject<RunTimeControlSignal> runTimeControlSignal;
    Inject<ShowTimeIncrementSignal> showTimeIncrementSignal;
    Inject<StopTimersSignal> stopTimersSignal;
    Inject<TakeTurnSwapTimeControlSignal> takeTurnSignal;
    Inject<UpdateFindViewSignal> updateFindViewSignal;
    Inject<UpdateOpponentTimerSignal> updateOpponentTimerSignal;
    Inject<UpdatePlayerTimerSignal> updatePlayerTimerSignal;
    Inject<UpdateResultDialogSignal> updateResultDialogSignal;
};

} // namespace

void BindClockPanel(Context& context) {
    context.BindMediator<ClockPanel, ClockMediator>();
}

} // namespace Quorvex::Multiplayer
