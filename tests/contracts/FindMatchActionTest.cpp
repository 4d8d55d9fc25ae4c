/*
 * Sends match requests through FindMatchAction and records what arrives on FindMatchSignal, with
 * both taken from one injector so that they share state. A second table checks how action code
 * text is read.
 */
#include "contracts/match/FindMatchAction.h"

#include "contracts/SharedState.h"

#include <gtest/gtest.h>

namespace Quorvex {
namespace {

TEST(FindMatchAction, ARequestIsCurrentWhenItIsSentAndInheritsNothingFromTheLast) {
    Injector injector;
    BindSharedState(injector);
    auto& action = injector.Get<FindMatchAction>();
    std::vector<ActionData> sent;
    Owner listener;
    listener.Listen(injector.Get<FindMatchSignal>(), [&](const ActionData& request) {
        // Holds only if the action stores the request before it dispatches the signal.
        EXPECT_EQ(action.actionData.action, request.action);
        // Stores a copy, so the second request cannot alter the first one recorded.
        sent.push_back(request);
    });

    action.Random({.actionCode = "Random3", .betValue = 500, .tournamentId = "cup", .isSpeedChess = true});
    EXPECT_TRUE(action.IsRandomMatch());
    // Follows a ranked speed game with a bet and a tournament, none of which may show up in this
    // request.
    action.Accept("anna", "group", "Avatar1", "#112233", "Challenge10", NotificationStatus::InGame);
    EXPECT_FALSE(action.IsRandomMatch());

    ASSERT_EQ(sent.size(), 2u);
    EXPECT_TRUE(sent[0].isRanked && sent[0].isSpeedChess);
    EXPECT_EQ(sent[0].betValue, 500);
    EXPECT_EQ(sent[0].tournamentId, "cup");
    EXPECT_EQ(sent[0].EffectiveActionCode(), "Random3");
    EXPECT_FALSE(sent[1].isRanked || sent[1].isSpeedChess || sent[1].tournamentId);
    EXPECT_EQ(sent[1].betValue, 0);
    EXPECT_EQ(sent[1].EffectiveActionCode(), "Challenge10");
}

TEST(FindMatchAction, ReadsActionCodes) {
    // The two answers are independent: "RandomLong" is random but has no code of its own, while
    // "Random7" is not random at all, and both give ActionCode::Random. The code alone therefore
    // does not tell whether the text was known.
    const struct {
        const char* text;
        bool isRandom;
        ActionCode code;
    } cases[] = {
        {"RandomBot", true, ActionCode::RandomBot},    {"RandomLong", true, ActionCode::Random},
        {"Challenge3", false, ActionCode::Challenge3}, {"Accept", false, ActionCode::Random},
        {"Random7", false, ActionCode::Random},        {"", false, ActionCode::Random},
    };
    for (const auto& [text, isRandom, code] : cases) {
        EXPECT_EQ(FindMatchAction::IsRandomMatch(text), isRandom) << text;
        EXPECT_EQ(FindMatchAction::StringToActionCode(text), code) << text;
    }
}

} // namespace
} // namespace Quorvex
