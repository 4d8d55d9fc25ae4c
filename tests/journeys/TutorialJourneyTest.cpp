#include "contracts/app/ABTest.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "core/Log.h"
#include "journeys/ChessJourney.h"

namespace Quorvex {
namespace {

using enum OnboardingStep;

class TutorialJourney : public ChessJourney {
protected:
    void SetUp() override {
        // Without a daily reward, the balances show the first game's reward alone.
        Prepare([](Server::Player& player) { player.entitlements.dailyRewardAt = INT64_MAX; });
        Launch();
        BeginTutorial();
        coinsBefore = OnServer().coins;
        gemsBefore = OnServer().gems;
    }

    void ExpectRewardCreditedOnce() {
        const auto& onboarding = Get<IOnboardingModel>();
        EXPECT_FALSE(onboarding.isOnboardingInProgress);
        EXPECT_TRUE(OnServer().info.isOnboardingCompleted);
        EXPECT_EQ(OnServer().coins, coinsBefore + 500);
        EXPECT_EQ(OnServer().gems, gemsBefore + 10);
        EXPECT_EQ(Get<IPlayerModel>().coins, OnServer().coins);
        EXPECT_EQ(Get<IPlayerModel>().gems, OnServer().gems);
    }

    std::int64_t coinsBefore = 0;
    std::int64_t gemsBefore = 0;
};

TEST_F(TutorialJourney, ANewPlayerMatesInFourChoosesASetAndIsNotTaughtAgain) {
    PlayTutorial([this] {
        const auto before = std::tuple(Get<IOnboardingModel>().onboardingProgress, Fen(), IsVisible("BoardDot"));
        for (const auto* elsewhere : {"a1", "b1", "d2", "e3", "h5", "opponentClock"})
            TapOver(elsewhere);
        Back();
        EXPECT_EQ(std::tuple(Get<IOnboardingModel>().onboardingProgress, Fen(), IsVisible("BoardDot")), before);
    });
    EXPECT_EQ(DrawnPosition(), "r1bqkbnr/1ppppQp1/p1n4p/8/2B1P3/8/PPPP1PPP/RNB1K1NR");

    TakeTutorialGift("darkCard");
    Wait(2);
    Look("tutorial-lobby");
    ExpectRewardCreditedOnce();

    Restart();
    Wait(10);
    EXPECT_FALSE(IsVisible("tutorial"));
    EXPECT_EQ(Get<IPlayerModel>().activeSkinId, "SkinDark");
    ExpectRewardCreditedOnce();
}

TEST_F(TutorialJourney, ItCanBePlayedByDragging) {
    for (const auto& [step, move] : {std::pair(TapToSelect, "e2e4"), {MoveBishop1, "f1c4"}, {MoveQueen1, "d1f3"}}) {
        AwaitStep(step);
        DragMove(move);
    }
    AwaitStep(Hints);
    Tap("specialHintButton");
    AwaitStep(Checkmate1);
    DragMove("f3f7");
    TakeTutorialGift();
    ExpectRewardCreditedOnce();
}

TEST_F(TutorialJourney, TheHandPointsAtTheHintAndLeavesItsCaptionInSight) {
    Automation::Resize(720, 960);
    for (const auto& [step, move] : {std::pair(TapToSelect, "e2e4"), {MoveBishop1, "f1c4"}, {MoveQueen1, "d1f3"}}) {
        AwaitStep(step);
        DragMove(move);
    }
    AwaitStep(Hints);
    Wait(2);
    Look("tutorial-hint-hand");
    const auto hand = Require("handArt");
    const auto caption = Require("specialHintButton/barCaption");
    EXPECT_TRUE(Overlap(hand, Require("specialHintButton")));
    const Vec2 middle = caption.corner + caption.size / 2;
    EXPECT_FALSE(middle.x > hand.corner.x && middle.x < hand.corner.x + hand.size.x && middle.y > hand.corner.y &&
                 middle.y < hand.corner.y + hand.size.y);
}

TEST_F(TutorialJourney, TheTargetTakesATapAsSoonAsThePawnsDotsShow) {
    AwaitStep(TapToSelect);
    Tap("e2");
    Until([this] {
        EXPECT_FALSE(IsVisible("BoardDot") && IsVisible("tutorialBlocker")) << "a dot that takes no tap";
        return IsVisible("BoardDot");
    });
    Tap("e4");
    EXPECT_GT(Get<IOnboardingModel>().onboardingProgress, TapToMove);
    Wait(2);
    EXPECT_EQ(DrawnPosition(), "rnbqkbnr/1ppppppp/p7/8/4P3/8/PPPP1PPP/RNBQKBNR");

    Tap("exitOnboardingButton");
    TakeTutorialGift();
    StartComputerGame(ChessColor::WHITE);
    Tap("e2");
    EXPECT_TRUE(IsVisible("BoardDot")) << "the next game shows its dots at once";
}

constexpr char AFTER_A6[] = "rnbqkbnr/1ppppppp/p7/8/4P3/8/PPPP1PPP/RNBQKBNR";
constexpr double ONCE_HE_HINTS = -1;
constexpr double ONCE_HE_HAS_SPOKEN = -2;

/// Taps made while the coach replies to the pawn's move, the board blocked until his next bubble shows, or once it has.
struct TapsInTheReply {
    const char* name;
    /// Each after a wait of that many seconds, at `ONCE_HE_HINTS` when his hint is drawn and the bubble is next, or at
    /// `ONCE_HE_HAS_SPOKEN` when the bubble is up and the board takes taps.
    std::vector<std::pair<double, const char*>> taps;
    /// Where the game stands once the board has taken what it still asks for.
    OnboardingStep step;
    const char* position;
    /// Of all the game's presses.
    int pressesLetGo;
};

const TapsInTheReply TAPS_IN_THE_REPLY[] = {
    {"EarlyOn", {{0.1, "f1"}}, MoveBishop2, AFTER_A6, 0},
    {"JustBeforeTheBoardTakesThem", {{ONCE_HE_HINTS, "f1"}}, MoveBishop2, AFTER_A6, 0},
    {"AWholeMove", {{0.4, "f1"}, {0.6, "c4"}}, AIMove2, "rnbqkbnr/1ppppppp/p7/8/2B1P3/8/PPPP1PPP/RNBQK1NR", 0},
    {"OnTheSquareJustPlayed", {{0.2, "e4"}}, MoveBishop1, AFTER_A6, 1},
    {"OnceHeHasSpoken", {{ONCE_HE_HAS_SPOKEN, "f1"}}, MoveBishop2, AFTER_A6, 0},
};

void PrintTo(const TapsInTheReply& taps, std::ostream* out) {
    *out << taps.name;
}

class HeldTapsJourney : public TutorialJourney, public testing::WithParamInterface<TapsInTheReply> {};

// The hand points before the coach's bubble says what to do, and the board waits for the bubble, as it does while
// the coach replies; a tap made while it waits is taken once it has shown, if that step asks for it, not lost. The
// bubble that names the arrow has it beside it until the bishop has moved, whenever the bishop was picked up.
TEST_P(HeldTapsJourney, TapsMadeBeforeTheCoachHasSpokenAreTakenOnceHeHas) {
    const auto& onboarding = Get<IOnboardingModel>();
    int looksWithBubble = 0;
    int looksWithoutArrow = 0;
    const auto lookAtTheArrow = [&] {
        const auto step = onboarding.onboardingProgress;
        if ((step != MoveBishop1 && step != MoveBishop2) || !IsVisible("tutorial/bubble")) return;
        ++looksWithBubble;
        if (!IsVisible("coachView")) ++looksWithoutArrow;
    };
    int pressesLetGo = 0;
    Owner listener;
    listener.Listen(Log::Written(), [&](LogType, const std::string& entry) {
        if (entry.find("lets go of a press held") != std::string::npos) ++pressesLetGo;
    });
    Until([&] { return onboarding.onboardingProgress == TapToSelect && IsVisible("handArt"); }, 10, "the hand");
    ASSERT_TRUE(IsVisible("tutorialBlocker"));
    TapOver("e2");
    TapOver("e4");
    EXPECT_EQ(onboarding.onboardingProgress, TapToSelect) << "before the bubble";
    Until([&] { return onboarding.onboardingProgress > TapToMove; }, 10, "the pawn's move");

    for (const auto& [seconds, square] : GetParam().taps) {
        if (seconds == ONCE_HE_HINTS)
            Until([&] { return onboarding.onboardingProgress == MoveBishop1 && IsVisible("coachView"); }, 10,
                  "the hint");
        else if (seconds == ONCE_HE_HAS_SPOKEN)
            Until([&] { return onboarding.onboardingProgress == MoveBishop1 && !IsVisible("tutorialBlocker"); }, 10,
                  "the bubble");
        else
            Wait(seconds);
        ASSERT_EQ(IsVisible("tutorialBlocker"), seconds != ONCE_HE_HAS_SPOKEN) << square;
        TapOver(square);
    }
    // The bubble lifts the blocker, and a held tap may begin a step that blocks the board again in the same frame.
    Until(
        [&] {
            lookAtTheArrow();
            const auto step = onboarding.onboardingProgress;
            return step > MoveBishop1 || (step == MoveBishop1 && !IsVisible("tutorialBlocker"));
        },
        10, "the bubble");
    const double bubbleUp = Clock::UnscaledTime();
    Until([&] {
        lookAtTheArrow();
        return Clock::UnscaledTime() - bubbleUp >= 0.8;
    });
    EXPECT_EQ(onboarding.onboardingProgress, GetParam().step);
    EXPECT_EQ(DrawnPosition(), GetParam().position);
    if (onboarding.onboardingProgress <= MoveBishop2) {
        EXPECT_GT(looksWithBubble, 0) << "the bubble is up until the bishop moves";
        EXPECT_EQ(looksWithoutArrow, 0) << "of " << looksWithBubble << " looks at the bubble";
    }

    if (onboarding.onboardingProgress == MoveBishop1) DragMove("f1c4");
    if (onboarding.onboardingProgress == MoveBishop2) Tap("c4");
    EXPECT_FALSE(IsVisible("coachView")) << "the arrow, once the bishop has moved";
    AwaitStep(MoveQueen1);
    DragMove("d1f3");
    Until([&] { return onboarding.onboardingProgress == Hints; }, 10, "the hint's step");
    ASSERT_TRUE(IsVisible("tutorialBlocker"));
    TapOver("specialHintButton");
    Until([&] { return onboarding.onboardingProgress == Checkmate1; }, 10, "the hint");
    AwaitStep(Checkmate1);
    DragMove("f3f7");
    TakeTutorialGift();
    ExpectRewardCreditedOnce();
    // A tap that the board took at once, and that began a step, is not held as well.
    EXPECT_EQ(pressesLetGo, GetParam().pressesLetGo);
}

INSTANTIATE_TEST_SUITE_P(TappedInTheReply, HeldTapsJourney, testing::ValuesIn(TAPS_IN_THE_REPLY),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TutorialJourney, SkippingWhileTheCoachThinksStillEndsInTheGift) {
    AwaitStep(TapToSelect);
    DragMove("e2e4");
    Tap("exitOnboardingButton");
    Wait(5);
    EXPECT_EQ(DrawnPosition(), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR");
    TakeTutorialGift();
    ExpectRewardCreditedOnce();
}

TEST_F(TutorialJourney, TheFirstVictoryShowsItsGiftFromTheStartAndATapOpensIt) {
    AwaitStep(TapToSelect);
    Tap("exitOnboardingButton");
    Until(NavigatorViewId::CPU_RESULTS_MIRROR_DLG);
    // The panel arrives and the rewards count up; what flies to the amounts crosses no other text on the way.
    int flying = 0;
    for (int tenths = 1; tenths <= 36; ++tenths) {
        Wait(0.1);
        const auto elements = Automation::Elements();
        const auto inDialog = [](const Automation::Element& element) {
            return element.path.find("/CPUResultsMirrorDlgView/") != std::string::npos;
        };
        for (const auto& particle : elements) {
            if (particle.name != "Particle" || !inDialog(particle)) continue;
            ++flying;
            for (const auto& text : elements)
                if (inDialog(text) && !text.text.empty() && text.path.find("Amount") == std::string::npos)
                    EXPECT_FALSE(Overlap(particle, text)) << tenths << "/10 s: over \"" << text.text << "\"";
        }
        if (tenths == 20) Look("tutorial-results-counting");
    }
    EXPECT_GT(flying, 0);
    const auto gift = Find("CPUResultsMirrorDlgView/gift");
    ASSERT_TRUE(gift);
    // Grown from the size at which it waits to its full one, some 208 units of the canvas, which the window shows at
    // least 960 x 2048 units of.
    const Vec2 window = Automation::WindowSize();
    EXPECT_GT(gift->size.y, 190 * std::min(window.x / 960, window.y / 2048));
    EXPECT_TRUE(IsVisible("CPUResultsMirrorDlgView/tapToOpenText"));
    ASSERT_TRUE(IsTappable("tapToOpenButton")) << "a tap moves on at once";
    Tap("tapToOpenButton");
    Until(NavigatorViewId::ONBOARDING_REWARD_DLG, 0.5);
    ChooseTutorialSet();
    ExpectRewardCreditedOnce();
}

// The gift is paid at the results, and the set that goes with it is offered at each start until one is chosen: after
// the second launch's sign-in offer, and then by itself.
TEST_F(TutorialJourney, AChessSetLeftUnchosenIsOfferedAgainAtEachStartUntilOneIsChosen) {
    AwaitStep(TapToSelect);
    Tap("exitOnboardingButton");
    Until([this] { return IsTappable("tapToOpenButton"); }, 20);
    Tap("tapToOpenButton");
    Until(NavigatorViewId::ONBOARDING_REWARD_DLG);
    Wait(1);

    Restart();
    Until(NavigatorViewId::LOGIN_DLG, 20);
    Tap("guestButton");
    Until(NavigatorViewId::ONBOARDING_REWARD_DLG, 5);
    EXPECT_EQ(Get<IPlayerModel>().activeSkinId, "SkinWood");

    Restart();
    Until(NavigatorViewId::ONBOARDING_REWARD_DLG, 20);
    Wait(2.5);
    Look("tutorial-gift-again");
    Tap("darkCard");
    Until([this] { return CurrentView() != NavigatorViewId::ONBOARDING_REWARD_DLG; });
    EXPECT_EQ(Get<IPlayerModel>().activeSkinId, "SkinDark");
    ExpectRewardCreditedOnce();

    Restart();
    for (int second = 0; second < 10; ++second) {
        Wait(1);
        ASSERT_NE(CurrentView(), NavigatorViewId::ONBOARDING_REWARD_DLG);
    }
    EXPECT_EQ(Get<IPlayerModel>().activeSkinId, "SkinDark");
    ExpectRewardCreditedOnce();
}

using SkippableTutorialJourney = ChessJourney;

TEST_F(SkippableTutorialJourney, OneTestGroupMaySkipFromTheWelcome) {
    Launch();
    Tap("acceptButton");
    Until(NavigatorViewId::ONBOARDING);
    UntilVisible("tapToContinue");
    EXPECT_FALSE(IsVisible("skipTutorialButton"));

    Get<ABTest>().NEW_USER_TEST_GROUP = "v2";
    Get<NavigatorShowViewSignal>().Dispatch(NavigatorViewId::ONBOARDING);
    Tap("skipTutorialButton");
    TakeTutorialGift();
    EXPECT_TRUE(OnServer().info.isOnboardingCompleted);
}

} // namespace
} // namespace Quorvex
