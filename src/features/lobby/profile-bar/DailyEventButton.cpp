/*
 * Draws the daily event button in its locked, open or finished look and runs its two floodlights.
 * ShowState sets the lights first and then the look, handing an unlocked, completed event on to
 * ShowFinished. Both ShowFinished and PlayLights can also be called by themselves.
 */
#include "features/lobby/profile-bar/DailyEventButton.h"

#include "platform/Strings.h"
#include "platform/scene/Node.h"

namespace Quorvex {
namespace {

constexpr float LIGHT_SWEEP_DEGREES = 48;
constexpr float BEAM_FADE_SECONDS = 0.4f;

/// Sweeps a floodlight to and fro, endlessly.
void Sweep(const Node& light, float degrees, float turnSeconds) {
    const NodeTweens tweens = light.Tween();
    const auto turn = [&](float to) { return tweens.Rotate(to, turnSeconds).Ease(Ease::InOutCubic); };
    // Times count from the start of a loop. The beam shows from 3.3 to 9.8 seconds (9.4 plus the
    // 0.4 fade), and the empty callback at 11.4 stretches the loop so that a dark pause follows. A
    // turn of 1.8 seconds just fits between the starts at 3, 4.8, 6.6 and 8.4; a longer one would
    // overlap the next.
    tweens.Sequence()
        .Insert(3, turn(0))
        .Insert(3.3f, tweens.Fade(1, BEAM_FADE_SECONDS))
        .Insert(4.8f, turn(degrees))
        .Insert(6.6f, turn(0))
        .Insert(8.4f, turn(degrees))
        .Insert(9.4f, tweens.Fade(0, BEAM_FADE_SECONDS))
        .InsertCallback(11.4f, [] {})
        .Loops(Tween::FOREVER);
}

} // namespace

void DailyEventButton::ShowState(const DailyEventLobbyVO& event) {
    const bool completed = event.state == "completed";
    PlayLights(event.unlocked && !completed);
    if (event.unlocked && completed) return ShowFinished();

    SetEnabled(true);
    Set("locked", !event.unlocked);
    sheen.SetActive(event.unlocked);
    // A lost event keeps its fire even at 0 wins.
    fire.SetActive(event.unlocked && (event.currentEventProgress > 0 || event.state == "lost"));
    if (event.unlocked) {
        button.SetText(Tr("DynamicTable", "lobbyEventsWins", event.currentEventProgress));
    } else {
        button.SetText(Tr("LobbyTable", "lobbyDailyEvent"));
        // While the event is locked, the timer label holds the count of games played towards
        // unlocking instead of a countdown.
        timer.SetText(Tr("DynamicTable", "lobbyEventsGamesPlayed", event.currentUnlockingProgress, event.unlocksAt));
    }
}

void DailyEventButton::ShowFinished() {
    button.SetText(Tr("LobbyTable", "lobbyEventsNextIn"));
    SetEnabled(false);
    Set("locked", false);
    sheen.Hide();
    fire.SetActive(false);
}

void DailyEventButton::PlayLights(bool play) {
    floodlights.SetActive(play);
    for (const Node& light : {leftLight, rightLight}) {
        // The sweeps loop forever, so the old ones must be ended before new ones start, or they
        // would pile up on the same light. Alpha 0 lets each sweep begin dark.
        light.KillTweens();
        light.SetAlpha(0);
    }
    if (!play) return;
    Sweep(leftLight, -LIGHT_SWEEP_DEGREES, 1.3f);
    Sweep(rightLight, LIGHT_SWEEP_DEGREES, 1.8f);
}

} // namespace Quorvex
