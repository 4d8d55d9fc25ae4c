/*
 * Plays the support chat and the inbox through their screens, tapping and typing as a player would
 * and saving a look at each stage. The chat test relies on replies that arrive after a delay; the
 * inbox test puts messages straight into the model before opening the view.
 */
#include "contracts/economy/InboxSignals.h"
#include "contracts/models/IInboxModel.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "contracts/settings/SettingsSignals.h"
#include "journeys/backend/BackendJourney.h"

namespace Quorvex {
namespace {

class ScreensTest : public BackendJourney {
protected:
    // The type doubles as the id, so a second message of one type would replace the first. A
    // positive dueInMs puts the start in the future.
    void AddMessage(const char* type, std::int64_t ageMs, std::int64_t dueInMs = 0) {
        const std::int64_t now = Clock::UtcMilliseconds();
        Get<IInboxModel>().items.Set(
            type, std::make_shared<InboxMessage>(
                      InboxMessage{.id = type, .type = type, .timeStamp = now - ageMs, .startTime = now + dueInMs}));
    }
};

TEST_F(ScreensTest, ASupportReplyThatComesAfterTheChatClosedIsCountedAtTheNextLaunch) {
    LaunchToLobby();
    Tap("supportButton");
    Until(NavigatorViewId::SUPPORT_VIEW);
    Look("support-empty");
    Tap("supportInput");
    Type("My coins are gone");
    Tap("supportSendButton");
    EXPECT_TRUE(IsVisible("My coins are gone"));
    Wait(3);
    Look("support-chat");

    Tap("supportInput");
    Type("Found them");
    Tap("supportSendButton");
    Tap("SupportChatView/backButton");
    Until(NavigatorViewId::LOBBY);
    EXPECT_FALSE(IsVisible("supportInput"));
    // Lets the second reply arrive while the chat is closed, so that it is still unread at the
    // restart.
    Wait(3);

    Restart();
    const auto& counts = Record<UpdateSupportMessageCountViewSignal>();
    Until([&] { return !counts.empty(); });
    EXPECT_EQ(std::get<0>(counts.back()), 1);
}

TEST_F(ScreensTest, TheInboxListsWhatIsDueNewestFirst) {
    LaunchToLobby();
    Get<IInboxModel>().items.Clear();
    AddMessage(InboxMessageType::REWARD_TOURNAMENT_END, 7'200'000);
    AddMessage(InboxMessageType::REWARD_SOCIAL_STARS_LEVEL_PROMOTION, 1000);
    AddMessage(InboxMessageType::REWARD_DAILY_LEAGUE, 0, 60'000);
    Get<NavigatorEventSignal>().Dispatch(NavigatorEvent::SHOW_INBOX);
    Wait(0.5);
    Look("inbox");

    EXPECT_FALSE(IsVisible("Daily League Rewards"));
    // The message aged one second must stand above the one aged two hours; a smaller y is higher
    // up.
    EXPECT_LT(Find("Congratulations!")->Centre().y, Find("Tournament Rewards")->Centre().y);

    Get<IInboxModel>().items.Clear();
    // The model is already empty; this signal is what makes the open view drop its rows.
    Get<InboxRemoveMessagesSignal>().Dispatch(InboxMessageType::REWARD_TOURNAMENT_END);
    Wait(0.1);
    EXPECT_FALSE(IsVisible("Tournament Rewards"));
    Look("inbox-empty");
    Tap("InboxView/backButton");
    Until(NavigatorViewId::LOBBY);
}

} // namespace
} // namespace Quorvex
