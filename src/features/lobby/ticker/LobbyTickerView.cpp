/*
 * Draws the ticker's tiles from values handed in, with no clock or model of its own.
 * ShowLockedSpinWheel and ShowSpinWheel are two states of one tile, and ShowFreeSpinCountdown
 * changes only its texts. The endless motions, the video icon's hop and the wheel's idle spin, are
 * stopped before they begin again. The power play reward flies a card onto its timer.
 */
#include "features/lobby/ticker/LobbyTickerView.h"

#include "core/Promise.h"
#include "platform/Strings.h"
#include "platform/scene/Node.h"
#include "utils/FormatUtil.h"
#include "utils/TimeUtil.h"

namespace Quorvex {
namespace {

constexpr Vec2 ICON_HOP{0, 20};
constexpr float HOP_SECONDS = 0.3f;
constexpr int WIGGLES = 6;
constexpr float WIGGLE_DEGREES = 2;
constexpr float WIGGLE_SECONDS = 0.1f;
constexpr float SLOW_SPIN = 45;
constexpr float FAST_SPIN = 500;

LocalizedText Count(std::string_view nameKey, int count) {
    return Tr("DynamicTable", "lobbyNamedNumber", Tr("GlobalTable", nameKey),
              FormatUtil::AbbreviateNumber(count, false));
}

} // namespace

void LobbyTickerView::ShowCounts(int online, int gamesToday) const {
    onlineCount.SetText(Count("globalPlayerPlural", online));
    gamesTodayCount.SetText(Count("globalGames", gamesToday));
}

void LobbyTickerView::ShowChest(bool unlocked, bool showVideoIcon) const {
    chestButton.Set("lit", unlocked);
    // A locked chest's text is left alone, as the mediator writes the countdown there.
    if (unlocked) chestButton.SetText(Tr("LobbyTable", "lobbyChestGems"));
    chestVideoIcon.SetActive(showVideoIcon);
}

void LobbyTickerView::PlayChestAnimation(bool play) const {
    // A killed hop can stop anywhere, so offset and rotation are put back before the icon rests or
    // starts over.
    chestVideoIcon.KillTweens();
    chestVideoIcon.SetOffset({});
    chestVideoIcon.SetRotation(0);
    if (!play) return;

    const NodeTweens icon = chestVideoIcon.Tween();
    const Sequence hop = icon.Sequence().AppendInterval(5).Append(icon.Offset(ICON_HOP, HOP_SECONDS));
    // Even steps turn to 2 degrees and odd ones to -2. A whole round lasts 5 + 0.3 + 6 × 0.1 + 0.3
    // = 6.2 seconds.
    for (int i = 0; i < WIGGLES; ++i)
        hop.Append(icon.Rotate(i % 2 ? -WIGGLE_DEGREES : WIGGLE_DEGREES, WIGGLE_SECONDS));
    hop.Append(icon.Offset({}, HOP_SECONDS)).Loops(Quorvex::Tween::FOREVER);
}

void LobbyTickerView::ShowLockedSpinWheel(int gamesPlayed, int gamesNeeded) {
    // This text takes the games needed first, the caption below the games played first: for 2 of 3
    // games they get 3, 2 and 2, 3.
    spinWheelTooltip.SetText(Tr("DynamicTable", "spinWheelTooltipText", gamesNeeded, gamesPlayed));
    spinWheelButton.SetText(Tr("LobbyTable", "lobbyWheel"));
    spinWheelButton.Set("caption", Tr("DynamicTable", "lobbyEventsGamesPlayed", gamesPlayed, gamesNeeded));
    spinWheelButton.Set("locked", true);
    spinWheelButton.Set("lit", false);
    // The routine is stopped first, so that it can't speed the wheel up again; then the running
    // change is killed and the speed set to 0.
    idleSpin.Stop();
    wheel.KillTweens();
    wheel.speed = 0;
}

void LobbyTickerView::ShowSpinWheel(std::int64_t millisecondsToFreeSpin) {
    const bool freeSpinAvailable = millisecondsToFreeSpin <= 0;
    if (freeSpinAvailable) {
        spinWheelButton.SetText(Tr("LobbyTable", "lobbyFreeSpin"));
        spinWheelButton.Set("caption", Tr("LobbyTable", "lobbyPrizeWheel"));
    } else {
        ShowFreeSpinCountdown(millisecondsToFreeSpin);
        spinWheelButton.Set("caption", Tr("LobbyTable", "lobbyFreeSpin"));
    }
    spinWheelButton.Set("locked", false);
    spinWheelButton.Set("lit", freeSpinAvailable);
    idleSpin.Stop();
    if (IsShown()) idleSpin = SpinIdly();
}

void LobbyTickerView::ShowFreeSpinCountdown(std::int64_t millisecondsToFreeSpin) const {
    const LocalizedText countdown = TimeUtil::FormatCountdown(millisecondsToFreeSpin);
    spinWheelButton.SetText(countdown);
    spinWheelTooltip.SetText(Tr("DynamicTable", "nextFreeSpinTooltip", countdown));
}

Routine LobbyTickerView::SpinIdly() {
    // Runs until idleSpin is stopped. Each round lasts 10.5 seconds, and the fast spin is asked
    // for 8 seconds into it.
    while (true) {
        wheel.SpinFaster(3, SLOW_SPIN);
        co_await Seconds(8);
        wheel.SpinFaster(2, FAST_SPIN);
        co_await Seconds(2.5);
    }
}

void LobbyTickerView::PlayPowerPlayReward() {
    // The card is spawned at the first reward and kept. Each flight leaves it moved, shrunk and
    // inactive, hence the resets below.
    if (!powerPlayCard) {
        powerPlayCard = powerPlayStage.Spawn("PowerPlayCard");
        powerPlayCard.SetName("powerPlayCard");
        powerPlayRays = powerPlayCard.Find("powerPlayRays");
    }
    powerPlayCard.KillTweens();
    powerPlayCard.SetScale(0);
    powerPlayCard.SetOffset({});
    powerPlayCard.SetActive(true);
    powerPlayRays.SetActive(true);
    powerPlayTimer.SetAlpha(0);

    const Vec2 timerPosition = powerPlayTimer.WorldPosition();
    const NodeTweens card = powerPlayCard.Tween();
    // The card grows for 1 second, then flies for 0.7 while shrinking to half size by 1.8. At 1.8
    // it gives way to the particles and the timer fades in, done at 2.8.
    card.Sequence()
        .Insert(0, card.Scale(1, 1))
        .InsertCallback(0.7f, [this] { powerPlayRays.SetActive(false); })
        .Insert(1, card.MoveWorld(timerPosition, 0.7f))
        .Insert(1, card.Scale(0.5f, 0.8f))
        .InsertCallback(1.8f,
                        [this, timerPosition] {
                            powerPlayCard.SetActive(false);
                            powerPlayParticles.Burst(timerPosition);
                        })
        .Insert(1.8f, powerPlayTimer.Tween().Fade(1, 1));
}

} // namespace Quorvex
