/*
 * Draws both players' clocks and the two connection notices. Times are in milliseconds and come
 * from outside; nothing here counts them down. Flashing and the notices run as routines, and each
 * start stops the one before it, so two can't write to the same label at once.
 */
#include "features/multiplayer/screen/ClockPanel.h"

#include "utils/TimeUtil.h"

namespace Quorvex::Multiplayer {
namespace {

constexpr double FLASH_SECONDS = 0.5;
constexpr float FLASH_ALPHA = 0.75f;
constexpr double INCREMENT_SECONDS = 1.5;

} // namespace

void GameClock::SetTime(std::int64_t time) {
    // A late tick can be below zero: -40 is stored and shown as 0.
    remaining = std::max<std::int64_t>(time, 0);
    clockText.SetText(TimeUtil::FormatPlayerClock(TimeSpan::FromMilliseconds(static_cast<double>(remaining))));
    Set("low", remaining < EMERGENCY_THRESHOLD);
}

void GameClock::Flash(bool enable) {
    StopAllRoutines();
    // Blink may have been stopped in its dim half, so full brightness is restored before anything
    // else.
    clockText.SetAlpha(1);
    if (enable) Blink();
}

Routine GameClock::Blink() {
    // Has no end of its own and runs until Flash stops it. The first change, to 0.75, comes after
    // half a second; full brightness is back after one.
    for (bool dim = true;; dim = !dim) {
        co_await RealSeconds(FLASH_SECONDS);
        clockText.SetAlpha(dim ? FLASH_ALPHA : 1);
    }
}

void GameClock::ShowTimeIncrement(int seconds) {
    timeIncrement.SetText(Tr("DynamicTable", "multiplayerBoardIncrement", seconds));
    timeIncrement.SetActive(true);
    // Without this, a second increment 1 s after the first would vanish after half a second,
    // hidden by the first one's timer.
    hideIncrement.Stop();
    hideIncrement = Delay(INCREMENT_SECONDS, [this] { timeIncrement.SetActive(false); });
}

void AutoResignNotice::Start(int seconds) {
    StopAllRoutines();
    Show();
    CountDown(seconds);
}

void AutoResignNotice::HideAfter(double seconds) {
    // Stops the countdown, so its last text stays as it is until Linger hides the notice.
    StopAllRoutines();
    Linger(seconds);
}

Routine AutoResignNotice::CountDown(int seconds) {
    // Zero is shown too: 3 gives 3, 2, 1, 0. The notice then stays until something hides it.
    for (; seconds >= 0; --seconds) {
        Set("text", Tr("DynamicTable", "multiplayerAutoResignMessage", seconds));
        co_await Seconds(1);
    }
}

Routine AutoResignNotice::Linger(double seconds) {
    co_await RealSeconds(seconds);
    Hide();
}

ClockPanel::ClockPanel(View* screen)
    : View(screen, "gameBoard"), player(screen, "playerClock"), opponent(screen, "opponentClock"),
      playerAutoResign(screen, "playerAutoResignView"), opponentConnectionMonitor(screen, "opponentConnectionMonitor") {
}

void ClockPanel::InitTimers(const InitTimerVO& vo) {
    player.SetTime(vo.playerTimer);
    opponent.SetTime(vo.opponentTimer);
    // Starting from 0 keeps the first tick from sounding the warning when a match opens with
    // little time left.
    prevPlayerTimer = 0;
    SetTurn(vo.isPlayerTurn);
}

void ClockPanel::SetTurn(bool isPlayerTurn) {
    playerAutoResign.Hide();
    player.SetRunning(isPlayerTurn);
    opponent.SetRunning(!isPlayerTurn);
}

// The warning sounds on the tick that crosses the threshold and not on later ones below it,
// because prevPlayerTimer is then no longer above it.
void ClockPanel::TickPlayerTimer(std::int64_t time) {
    if (prevPlayerTimer > GameClock::EMERGENCY_THRESHOLD && time <= GameClock::EMERGENCY_THRESHOLD)
        audioService->Play(Sound::SFX_CLOCK_WARNING);
    prevPlayerTimer = time;
    player.SetTime(time);
}

void ClockPanel::FlashClocks(bool enable) {
    player.Flash(enable);
    opponent.Flash(enable);
}

void ClockPanel::HideNotices() {
    FlashClocks(false);
    playerAutoResign.Hide();
    opponentConnectionMonitor.Hide();
}

} // namespace Quorvex::Multiplayer
