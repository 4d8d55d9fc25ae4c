/*
 * Drives small animated widgets by advancing the clock by hand, then reads text, offsets, speeds
 * and activity to see where each stands partway and at its end. Every test gets its own view,
 * which shows itself once its members are built. The lengths of the advances are part of what is
 * tested: a changed duration can move a check to the wrong side of an animation's end.
 */
#include "widgets/Effects.h"

#include "widgets/CounterService.h"
#include "widgets/Particles.h"
#include "widgets/WidgetFixture.h"

namespace Quorvex {

struct SampleEffects : View {
    SampleEffects() { Show(); }

    Label number{this, "number"};
    // Takes the label above by name, so `number` must stay declared before it: members are built
    // in the order of their declaration.
    CounterService counter{number};
    RotateMe wheel{this, "wheel", 10};
    VibrateMe jiggler{this, "jiggler"};
    ShineSheen sheen{this, "sheen"};
    PathFollower balloon{this, "balloon", "path"};
    MoveFadeAnim drifter{this, "drifter"};
    FullScreenTap catcher{this, "catcher"};
    Particles particles{this, "particles"};
    ViewTransitionEffect transition{this};
    Button okButton{this, "okButton"};
};

using EffectsTest = WidgetFixture<SampleEffects>;

TEST_F(EffectsTest, ACountTakesEqualStepsAndAReplacedOneIsNeverAnswered) {
    EXPECT_TRUE(view->counter.UpdateText(0).IsAnswered());
    const auto replaced = view->counter.UpdateText(100);
    // No time has passed, so the first step is taken within the call: a twenty-fifth of the way, 4
    // of 100. Below, going from 12,345 down to 12,245 gives the same 4, hence 12,341.
    EXPECT_EQ(view->number.Text(), "4");
    const auto finished = view->counter.SetValue(12345);
    Clock::Advance(1.1);
    EXPECT_EQ(view->number.Text(), "12,345");
    EXPECT_TRUE(finished.IsAnswered());
    EXPECT_FALSE(replaced.IsAnswered());
    view->counter.SetValue(12245);
    EXPECT_EQ(view->number.Text(), "12,341");
}

TEST_F(EffectsTest, AWheelTurnsClockwiseAndRampsItsSpeed) {
    Clock::Advance(1);
    EXPECT_NEAR(view->wheel.Rotation(), -10, 0.5);
    view->wheel.SpinFaster(2, 110);
    Clock::Advance(1);
    // Halfway through a ramp of two seconds from 10 to 110: 10 + 100 / 2 = 60.
    EXPECT_NEAR(view->wheel.speed, 60, 1);
    view->wheel.SpinNormal();
    Clock::Advance(1);
    EXPECT_EQ(view->wheel.speed, 10);
}

TEST_F(EffectsTest, AJiggleEndsInItsPlaceAndAHiddenSheenStops) {
    view->jiggler.Animate();
    view->sheen.AnimateWithConstantDelay(0);
    Clock::Advance(0.07);
    EXPECT_GT(view->jiggler.Offset().y, 0);
    EXPECT_GT(view->sheen.GetFloat("progress"), 0);
    view->jiggler.Stop();
    view->sheen.Hide();
    Clock::Advance(0.3);
    EXPECT_EQ(view->jiggler.Offset(), Vec2{});
    EXPECT_EQ(view->sheen.GetFloat("progress"), 0);
}

TEST_F(EffectsTest, TravellersHideThemselvesAtTheEnd) {
    view->balloon.StartAnimation(3);
    view->drifter.Show();
    Clock::Advance(1);
    // The path's second child is passed at about one second; the balloon must be gone by 2.1.
    EXPECT_LT((view->balloon.WorldPosition() - view->Find("path").Children()[1].WorldPosition()).Length(), 12);
    Clock::Advance(1.1);
    EXPECT_FALSE(view->balloon.IsActive());
    EXPECT_GT(view->drifter.Offset().y, 0);
    Clock::Advance(5, 0.1);
    EXPECT_FALSE(view->drifter.IsActive());
}

TEST_F(EffectsTest, AFullScreenTapWaitsOutItsGrace) {
    int actions = 0;
    test.Listen(view->catcher.action, [&] { ++actions; });
    // Of three taps, at 0.05, at 0.15 and after hiding, only the middle one may count.
    Clock::Advance(0.05);
    Tap(*view);
    Clock::Advance(0.1);
    Tap(*view);
    view->catcher.Hide();
    Tap(*view);
    EXPECT_EQ(actions, 1);
}

TEST_F(EffectsTest, AnEmergingScreenTakesTapsThroughItsVeilAndAKilledVeilIsGone) {
    int taps = 0;
    test.Listen(view->okButton.clicked, [&] { ++taps; });
    view->transition.Show();
    Clock::Advance(0.05);
    // Asserted, because without a veil the tap below would prove nothing.
    ASSERT_TRUE(view->Find("Veil").IsActive());
    Tap(view->okButton);
    EXPECT_EQ(taps, 1);
    Clock::Advance(0.3);
    EXPECT_FALSE(view->Find("Veil").IsActive());

    view->transition.Show();
    view->transition.Kill();
    EXPECT_FALSE(view->Find("Veil").IsActive());
    // Leaves time for anything the killed transition might still do to the view.
    Clock::Advance(0.5);
    EXPECT_TRUE(view->IsActive());
}

TEST_F(EffectsTest, RowsDimTowardsTheEdges) {
    const Node viewport = view->Find("viewport");
    FadeRowsTowardsEdges(viewport, viewport);
    EXPECT_FLOAT_EQ(viewport.Children()[0].Alpha(), 1);
    EXPECT_FLOAT_EQ(viewport.Children()[1].Alpha(), 0.75f);
    EXPECT_FLOAT_EQ(viewport.Children()[2].Alpha(), 0.3f);
}

TEST_F(EffectsTest, FlyingCoinsAllLandAndTheirNodesAreUsedAgain) {
    int landed = 0;
    test.Listen(view->particles.landed, [&] { ++landed; });
    const auto flight = view->particles.Fly("Coin", {}, {0, 800}, 6);
    Clock::Advance(1.5);
    EXPECT_EQ(landed, 6);
    EXPECT_TRUE(flight.IsAnswered());
    view->particles.Burst({}, "Sparkle", 6);
    // Six coins and then six sparkles: without reuse there would be twelve children.
    EXPECT_EQ(view->particles.Children().size(), 6u);
}

} // namespace Quorvex
