/*
 * Runs the home screen's carousel, the glow on its current card and the tooltip that points a new
 * player at the play button. Open picks the panel while the view is hidden, shows it and moves the
 * glow; later page changes move the glow after a delay. Glow and tooltip each run in a stored
 * routine, so that a newer one or a hide can cut the old one short.
 */
#include "features/lobby/screen/NewLobbyView.h"

#include "platform/scene/Node.h"

namespace Quorvex {
namespace {

constexpr int DEFAULT_PANEL = 1;
constexpr int FIRST_LAUNCH_PANEL = 2;
constexpr float GLOW_SECONDS = 1;
constexpr float GLOW_ALPHA = 0.55f;
constexpr float BUBBLE_SECONDS = 0.2f;

} // namespace

NewLobbyView::Onboarding::Onboarding(const View* view)
    : bubble(view, "startMatchOnboardingBubble"), hand(view, "startMatchOnboardingHand") {}

NewLobbyView::NewLobbyView() {
    Listen(carousel.pageChanged, [this] {
        // Each page change restarts the one-second wait, so a quick swipe over several cards
        // lights only the last.
        glowChange.Stop();
        if (IsShown()) glowChange = MoveGlow(GLOW_SECONDS);
    });
}

void NewLobbyView::Open(bool isFirstLaunch, bool isBackFromLessons) {
    if (IsActive()) return;
    // A hidden carousel jumps to its panel without sliding.
    LayoutNow();
    // Once a show has lasted into the next frame, isInitialized sends later opens to the default
    // panel, even during the first launch. After the lessons neither branch runs and the carousel
    // stays where it was.
    if (isFirstLaunch && !isInitialized) {
        carousel.GoToPanel(FIRST_LAUNCH_PANEL);
    } else if (!isBackFromLessons) {
        carousel.GoToPanel(DEFAULT_PANEL);
    }
    startMatchOnboarding.SetActive(false);
    Show();
    viewTransitionEffect.Show();
    glowChange = MoveGlow(0);
    NoteFirstShow();
}

void NewLobbyView::Hide() {
    viewTransitionEffect.Kill();
    if (onboarding) onboarding->hand.KillTweens();
    View::Hide();
}

NewLobbyView::Onboarding& NewLobbyView::MadeOnboarding() {
    if (!onboarding) {
        startMatchOnboarding.Set("active", true);
        onboarding.emplace(this);
    }
    return *onboarding;
}

/// A show that the first game covers within its frame does not count.
Routine NewLobbyView::NoteFirstShow() {
    co_await NextFrame();
    isInitialized = true;
}

Routine NewLobbyView::MoveGlow(float delay) {
    co_await Seconds(delay);
    int panel = 0;
    for (const Node& place : carousel.pages.Children()) {
        // A card made after the lobby shows starts without a glow, as one beyond the edges has.
        const bool current = panel++ == carousel.CurrentPanel();
        // The counter has already moved on, so a page without a glow still takes up its number and
        // the later ones match CurrentPanel().
        if (!place.Has("glow")) continue;
        const Node glow = place.Find("glow");
        glow.KillTweens();
        glow.Tween().Fade(current ? GLOW_ALPHA : 0, GLOW_SECONDS);
    }
}

// The hand's loop has no end of its own, and a routine stopped midway never reaches the line that
// kills it, so the tweens are killed here.
void NewLobbyView::HideStartMatchTooltip() {
    startMatchTooltip.Stop();
    if (onboarding) {
        onboarding->bubble.KillTweens();
        onboarding->hand.KillTweens();
    }
    startMatchOnboarding.SetActive(false);
}

Routine NewLobbyView::ShowStartMatchTooltip() {
    startMatchTooltip = ShowStartMatchTooltipSteps();
    return startMatchTooltip;
}

// Takes about 7.3 seconds: 0.5 of waiting, 0.2 for the bubble to grow, 1 of pause, 5 of tapping,
// then 0.2 each for the shrinking, the fading and the last wait.
Routine NewLobbyView::ShowStartMatchTooltipSteps() {
    const Onboarding& made = MadeOnboarding();
    made.bubble.SetScale(0);
    made.hand.SetAlpha(1);
    co_await Seconds(0.5);
    startMatchOnboarding.SetActive(true);
    co_await made.bubble.Tween().Scale(1, BUBBLE_SECONDS);
    tooltipPopped.Dispatch();

    co_await Seconds(1);
    TapWithHand(made.hand);
    co_await Seconds(5);

    co_await made.bubble.Tween().Scale(0, BUBBLE_SECONDS);
    co_await made.hand.Tween().Fade(0, BUBBLE_SECONDS);
    co_await Seconds(BUBBLE_SECONDS);
    startMatchOnboarding.SetActive(false);
    made.hand.KillTweens();
}

void NewLobbyView::TapWithHand(const Node& handNode) {
    const NodeTweens hand = handNode.Tween();
    hand.Sequence()
        .AppendInterval(1)
        .Append(hand.Scale(0.7f, 0.25f).Ease(Ease::OutBack))
        .AppendInterval(0.3f)
        .Append(hand.Scale(1, 0.25f).Ease(Ease::OutBack))
        .Loops(Quorvex::Tween::FOREVER);
}

} // namespace Quorvex
