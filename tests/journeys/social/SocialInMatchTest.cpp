/*
 * Plays a match against a scripted peer and checks what the chat, the opponent's profile and the
 * mood dialog do over it. Text goes out through the screen with Say() and comes in through the
 * peer's room with PeerSays(). The results are read from the chat model, the widgets and what the
 * peer has received. SetUp() starts the match, so each test begins with a live board.
 */
#include "contracts/models/IChatModel.h"
#include "contracts/models/IPlayerModel.h"
#include "journeys/MatchJourney.h"

#include <nlohmann/json.hpp>

namespace Quorvex {
namespace {

using V = NavigatorViewId;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

/// The chat, the profile and the moods over a running match.
class SocialInMatch : public MatchJourney {
protected:
    void SetUp() override {
        StartMatch();
        Wait(1);
    }

    void Say(const std::string& text) {
        Tap("chatInput");
        Type(text);
        Tap("sendButton");
        Wait(1);
    }

    void PeerSays(const std::string& text) {
        // The text doubles as the guid, so a test that needs distinct messages has to send
        // distinct texts. INT64_MAX is the largest timestamp the type holds, so no other message
        // can carry a later one.
        const Json message = {{"senderId", peer->id},
                              {"recipientId", PlayerId()},
                              {"text", text},
                              {"timestamp", INT64_MAX},
                              {"guid", text}};
        peer->Room().SendChatMessage(message.dump());
        Wait(1);
    }

    IChatModel& Chat() { return Get<IChatModel>(); }
};

TEST_F(SocialInMatch, OnlyWhatTheProfanityFilterHasPassedIsSentAndKept) {
    Tap("maximizeChatDlgBtn");
    Until(V::CHAT);
    Look("chat-empty");
    Say("Good luck & have fun");
    // The "&text=" inside the message must not hide the rest of it from the filter: this text
    // reaches neither the peer nor the message list.
    Say("a&text=fine, you arse");
    // With these requests failing the text cannot be checked, and an unchecked text counts as one
    // that did not pass.
    server->Fail("rest/");
    Say("Unchecked");
    server->StopFailing();

    // The refused text is still on the screen, although the peer and the model hold just the first
    // message.
    EXPECT_TRUE(IsVisible("Unchecked"));
    EXPECT_THAT(peer->chat, ElementsAre(HasSubstr("Good luck & have fun")));
    // The pattern is that of a random UUID: version digit 4, then a variant digit from 8 to b.
    EXPECT_THAT(
        Chat().GetChat(peer->id).messageList,
        ElementsAre(AllOf(Field(&ChatMessage::text, "Good luck & have fun"),
                          Field(&ChatMessage::guid, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-"
                                                                          "[89ab][0-9a-f]{3}-[0-9a-f]{12}")))));
    PeerSays("You too!");
    Look("chat-in-match");
}

TEST_F(SocialInMatch, MessagesAreUnreadOnlyWhileTheChatIsClosedAndAreDroppedWhileItIsMuted) {
    PeerSays("One");
    PeerSays("Two");
    EXPECT_EQ(Chat().hasUnreadMessages.at(peer->id), 2);

    Tap("maximizeChatDlgBtn");
    PeerSays("Three");
    EXPECT_TRUE(IsVisible("ChatView/messageText"));
    // Opening the chat removes the sender's entry rather than setting it to zero, and "Three" adds
    // none while the chat is open.
    EXPECT_TRUE(Chat().hasUnreadMessages.empty());

    Tap("ChatView/muteButton");
    EXPECT_FALSE(IsTappable("chatInput"));
    PeerSays("Four");
    // One, Two and Three are kept. Four came after the mute and is not stored at all.
    EXPECT_EQ(Chat().GetChat(peer->id).messageList.size(), 3u);
    Back();
    Until(V::MULTIPLAYER);
    // With no active chat left, later messages can count as unread again.
    EXPECT_FALSE(Chat().activeChatId);
}

TEST_F(SocialInMatch, TheBoardPlaysOnAfterTheProfileAndTheMoodsWereBackedOutOf) {
    // Every human opponent joins the recently played.
    EXPECT_TRUE(Get<IPlayerModel>().friends.ContainsKey(peer->id));
    Tap("opponentBar/profileButton");
    Wait(1);
    Look("profile-in-match");
    EXPECT_TRUE(IsTappable("ProfileDialogView/addFriendButton"));
    EXPECT_FALSE(IsTappable("blockButton"));
    Back();

    Tap("gameProfilePicSlot/moodButton");
    Wait(1);
    Look("mood-in-match");
    // The mood is explained as locked, but no way to unlock it is offered during the match.
    EXPECT_TRUE(IsVisible("unlockExplanation"));
    EXPECT_FALSE(IsVisible("unlockButton"));
    Back();
    Wait(0.5);

    // The move has to reach the peer, which shows that neither dialog still swallows taps and that
    // the match is still connected.
    TapMove("e2e4");
    Until([&] { return peer->turns.size() == 1; });
}

} // namespace
} // namespace Quorvex
