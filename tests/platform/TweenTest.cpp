/*
 * Runs tweens on a clock that the tests move by hand, and checks the values they write and the
 * order of their callbacks. The fixture's tweens run from 0 at an even pace into one float, and
 * the notes append to one string, so a test moves the clock and then reads both. Killing, idling
 * and the death of an owner are checked in the same way.
 */
#include "platform/tween/Tween.h"
#include "platform/Application.h"

#include <gtest/gtest.h>

namespace Quorvex {
namespace {

struct TweenTest : testing::Test {
    Tween To(float target, float seconds) {
        return Tween::To(owner, 0, target, seconds, [this](float next) { value = next; }).Ease(Ease::Linear);
    }
    std::function<void()> Note(const char* text) {
        return [this, text] { trace += text; };
    }

    Owner owner;
    // Starts at -1, which the tweens here do not write, so a test can tell a tween that still
    // waits from one at its start of 0.
    float value = -1;
    std::string trace;
};

TEST_F(TweenTest, WaitsItsDelayGoesThereAndBackAndCompletesOnce) {
    To(10, 1).Delay(1).Loops(2, LoopType::Yoyo).OnComplete(Note("done"));
    // Counted from the start, the checks fall at 0.5 s (still waiting), 1.5 s (halfway up), 2.25 s
    // (a quarter of the way back, so 7.5) and 7.25 s (long over, resting at 0).
    for (const auto& [seconds, expected] : {std::pair{0.5, -1.f}, {1, 5.f}, {0.75, 7.5f}, {5, 0.f}}) {
        Clock::Advance(seconds);
        EXPECT_NEAR(value, expected, 0.01);
    }
    EXPECT_EQ(trace, "done");
}

TEST_F(TweenTest, AnEndlessLoopRestsAtItsStartWhileThePlayerIsIdleAndGoesOnAfterInput) {
    Application::NoteInput();
    To(10, 1).Loops(Tween::FOREVER, LoopType::Yoyo);
    Clock::Advance(0.5);
    EXPECT_NEAR(value, 5, 0.2);
    EXPECT_FALSE(Application::IsIdle());
    // Idle from 10 s on: the lap back to the start ends at 10 s, and it stays there.
    for (const double seconds : {9.0, 1.5, 5.0}) {
        Clock::Advance(seconds);
        // The steps end at 9.5, 11 and 16 s. A loop that ran on would stand at 10 at 11 s, so the
        // 0 there shows that it rests.
        EXPECT_NEAR(value, seconds == 9.0 ? 5 : 0, 0.2) << seconds;
    }
    EXPECT_TRUE(Application::IsIdle());
    Application::NoteInput();
    Clock::Advance(0.5);
    EXPECT_NEAR(value, 5, 0.2);
}

TEST_F(TweenTest, AnEndlessLoopThatGuidesThePlayerGoesOnWhileIdle) {
    Application::NoteInput();
    To(10, 1).Loops(Tween::FOREVER).EvenWhenIdle();
    Clock::Advance(15.5);
    EXPECT_TRUE(Application::IsIdle());
    EXPECT_NEAR(value, 5, 0.2);
}

TEST_F(TweenTest, ASequenceBeginsOnTheNextUpdateAndKeepsItsOrderInOneLongFrame) {
    Sequence(owner)
        .AppendCallback(Note("a"))
        .Append(To(1, 0.1f).OnComplete(Note("b")))
        .AppendInterval(0.7f)
        .Append(To(2, 0).OnComplete(Note("c")))
        .AppendCallback(Note("d"))
        .Loops(2)
        .OnComplete(Note("."));
    EXPECT_EQ(trace, "");
    Clock::Step(0.01);
    EXPECT_EQ(trace, "a");
    // What is left lasts less than 2 * (0.1 + 0.7) = 1.6 s, so this one update has to play both
    // rounds in order. The tween of no length still writes its target, 2.
    Clock::Step(5);
    EXPECT_EQ(trace, "abcdabcd.");
    EXPECT_EQ(value, 2);
}

TEST_F(TweenTest, KillingAllWithCompletionSparesNewTweensAndEndsEndlessOnes) {
    To(1, 1).OnComplete(Note("killed")).Kill();
    const auto endless = To(1, 1).Loops(Tween::FOREVER).OnComplete(Note("endless"));
    Tween follower;
    To(7, 1).OnComplete([&] { follower = To(3, 1); });
    // The tween to 7 jumps to its end and its callback starts the follower during this very call.
    // An endless tween has no end to jump to, so it stops without its note.
    Tween::KillAll(true);
    EXPECT_EQ(value, 7);
    EXPECT_FALSE(endless.IsActive());
    EXPECT_TRUE(follower.IsActive());
    EXPECT_EQ(trace, "");
}

TEST_F(TweenTest, EndsWithItsOwnerEvenWhenAnotherTweenDestroysIt) {
    struct Doomed : Owner {
        float value = 0;
    };
    auto doomed = std::make_unique<Doomed>();
    int calls = 0;
    int callsAtDeath = -1;
    Tween::To(*doomed, 0, 1, 1, [&, target = doomed.get()](float next) {
        target->value = next;
        ++calls;
    }).OnComplete([] { FAIL(); });
    To(1, 1).OnUpdate([&] {
        // The check for null keeps later updates from overwriting the count taken at the death.
        // That count must be above 0, or the doomed tween never ran and the test would prove
        // nothing.
        if (value < 0.5f || !doomed) return;
        callsAtDeath = calls;
        doomed.reset();
    });
    Clock::Advance(2);
    EXPECT_GT(callsAtDeath, 0);
    EXPECT_EQ(calls, callsAtDeath);
}

TEST(Ease, MatchesKnownPoints) {
    const std::pair<Ease, float> atHalf[] = {{Ease::OutQuad, 0.75f},     {Ease::InCubic, 0.125f},
                                             {Ease::InOutSine, 0.5f},    {Ease::OutBack, 1.0877f},
                                             {Ease::OutBounce, 0.7656f}, {Ease::OutElastic, 1.0156f}};
    for (const auto& [ease, expected] : atHalf)
        EXPECT_NEAR(Evaluate(ease, 0.5f), expected, 0.001);
}

} // namespace
} // namespace Quorvex
