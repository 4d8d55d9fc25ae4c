/*
 * Plays the friends screen as a user does, with taps, typing and drags, then compares what the
 * screen shows with what the client's models hold and what the server has stored or been asked.
 * Grace is a second client, driven through peer, so her invitations, moves and chat arrive as
 * another player's would. The fixture's helpers carry her half of a match and depend on order: she
 * must come online before she can collect an invitation, and she can chat only through the room of
 * a match. Server records and profile files are written before the launch that has to read them.
 * Some states, such as those of long matches, are set by dispatching signals straight to the
 * client.
 */
#include "server/game/Friends.h"
#include "contracts/ads/AdSignals.h"
#include "contracts/backend/IVLBackendService.h"
#include "contracts/models/IChatModel.h"
#include "contracts/models/ISettingsModel.h"
#include "contracts/social/IPhotoService.h"
#include "contracts/social/PictureSignals.h"
#include "journeys/social/FriendsJourney.h"
#include "platform/device/IDeviceShell.h"
#include "platform/device/ScreenShotPath.h"
#include "platform/storage/PlayerPrefs.h"
#include "server/World.h"
#include "server/game/Inbox.h"
#include "wire/Hub.h"
#include "wire/Text.h"

#include <nlohmann/json.hpp>

namespace Quorvex {
namespace {

using enum NavigatorViewId;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// A friend of this type counts toward the friend limit.
constexpr const char* FAVOURITE = Friend::FRIEND_TYPE_FAVOURITE;
// An opponent who was merely played has this type; such an entry is listed but takes no place
// under the friend limit.
constexpr const char* COMMUNITY = Friend::FRIEND_TYPE_COMMUNITY;

// Gives the tests Grace's side of the story. A test that expects her to accept calls
// GraceComesOnline first, since only its listener fills the invitations that GraceAccepts waits
// for.
class Friends : public FriendsJourney {
protected:
    void GraceComesOnline() {
        // The listener is attached before the connection is made, so an invitation delivered right
        // after connecting is not missed.
        watcher.Listen(peer->Client().Events.OnUserMessageReceivedEvent,
                       [this](const VeltriaSDK::OptionalText& data, const std::string& type) {
                           // Other kinds of message are dropped, so the last entry is an
                           // invitation whenever GraceAccepts reads it.
                           if (type == Quorvex::Wire::Hub::DataType::MatchInvite) invitations.push_back(*data);
                       });
        peer->Client().MessageService.Connect();
        // Her new presence needs a moment to reach the player's client; tests read it straight
        // after this call.
        Wait(1);
    }

    // Sends the invitation alone, without a seek, so it shows whether the banner appears but
    // cannot start a match. The wait matters most to a test that expects no banner: without it the
    // check would pass before the invitation had time to arrive.
    void GraceInvites() {
        peer->Client().Player.SendFriendlyGameInvite({}, {}, PlayerId(), "Challenge3", "Grace Hopwell");
        Wait(3);
    }

    // Waits for the player's invitation, checks that it carries the expected code, and answers
    // with a seek under the same code, which starts the match.
    void GraceAccepts(const std::string& code) {
        Until([this] { return !invitations.empty(); }, 15, "the invitation");
        EXPECT_EQ(Json::parse(invitations.back())["actionCode"], code);
        // Emptied so that the next call waits for a new invitation. With the old one left in
        // place, a rematch would be answered before it was offered.
        invitations.clear();
        peer->Seek({.action = "Accept", .opponentId = PlayerId(), .acceptActionCode = code});
        AwaitStart();
        Wait(1);
    }

    // The reverse of GraceAccepts: here she challenges and the player accepts. Her seek is sent
    // before the invitation, so it is already there when the banner is tapped.
    void GraceChallengesAndIsAccepted() {
        peer->Seek({.action = "Challenge3", .opponentId = PlayerId()});
        GraceInvites();
        Look("friends-banner");
        Tap("acceptQuickMatchBtn");
        AwaitStart();
        Wait(1);
    }

    void GraceSays(const std::string& text) {
        // The text doubles as the guid, so messages of one test need different texts to count as
        // different messages.
        const Json message = {
            {"senderId", grace}, {"recipientId", PlayerId()}, {"text", text}, {"timestamp", 0}, {"guid", text}};
        peer->Room().SendChatMessage(message.dump());
        Wait(0.1);
    }

    // Starts from the friends screen, because the entry sits in that screen's own menu.
    void OpenBlockedPlayers() {
        Tap("friendsMenuButton");
        Look("friends-menu");
        Tap("manageBlockedFriendsButton");
        Reach(MANAGE_BLOCKED_FRIENDS);
    }

    void ScrollToEnd() {
        const Vec2 centre = Automation::WindowSize() / 2;
        // Half of the centre's height is a quarter of the window's: in a window 800 high the
        // finger moves from 400 up to 200. The wait after it lets the list come to rest before
        // anything is read or tapped.
        Drag(centre, {centre.x, centre.y / 2});
        Wait(2);
    }

    void Relaunch() {
        // Written before the restart, so that the value is in place when the new session begins.
        PlayerPrefs::SetLong("puzzleTime", TimeUtil::unixTimestampMilliseconds());
        Restart();
        Reach(LOBBY);
    }

    // Rows are named by player id, both in the friend list and among search results, so this reads
    // whichever of the two is on the screen.
    std::string PresenceOf(const std::string& id) {
        return Node::Canvas().Find("FriendsView/" + id + "/avatar").GetText("status");
    }

    // Payloads of the match invitations Grace has received; filled by the listener of
    // GraceComesOnline and emptied by GraceAccepts.
    std::vector<std::string> invitations;
    // Holds the listeners. As it is declared after invitations it is destroyed before it, so the
    // vector outlives the owner of the callback that writes to it.
    Owner watcher;
};

TEST_F(Friends, AFoundPlayerIsAddedComesOnlineIsChallengedAndPlaysARematch) {
    // Taken before the two friendly games, which must leave it unchanged.
    const int rating = Player().eloScore;
    BefriendGrace();
    EXPECT_THAT(ListedNames(), ElementsAre("Grace Hopwell"));
    // Checked before she connects, so that the later "online" is known to come from her connecting
    // and not from a default.
    EXPECT_NE(PresenceOf(grace), "online");
    GraceComesOnline();
    EXPECT_EQ(PresenceOf(grace), "online");

    Tap(grace + "/playArrow");
    Reach(START_GAME_DLG, "friends-start-game");
    Tap("confirmFriendly3MinGameBtn");
    GraceAccepts("Challenge3");

    Tap("maximizeChatDlgBtn");
    Tap("chatInput");
    Type("Good luck");
    Tap("sendButton");
    GraceSays("You too");
    Wait(1);
    // One message is checked in each direction: the player's on Grace's side, and hers on the
    // player's screen.
    EXPECT_THAT(peer->chat, Contains(HasSubstr("Good luck")));
    EXPECT_TRUE(IsVisible("You too"));
    Back();
    Reach(MULTIPLAYER);

    // Kept to show that the rematch is a new challenge and not the first one resumed.
    const std::string firstGame = peer->challengeId;
    peer->Resign();
    EXPECT_FALSE(AwaitEnd().isRanked);
    Reach(MULTIPLAYER_RESULTS_DLG, "friends-results");
    Tap("rematchButton");
    GraceAccepts("Challenge3");
    EXPECT_NE(peer->challengeId, firstGame);
    peer->Resign();
    AwaitEnd();

    // Grace has resigned twice by now, so the player has won two games. Coins on both sides and
    // the rating are as at the start, because friendly games carry neither.
    EXPECT_EQ(OnServer().coins, COINS);
    EXPECT_EQ(server->Read(grace).coins, COINS);
    EXPECT_EQ(OnServer().info.eloScore, rating);
}

TEST_F(Friends, TheSearchFieldsArrowClicks) {
    OpenFriends();
    Tap("searchField");
    // The case differs from "Grace Hopwell" in every letter typed, so finding her shows that the
    // search ignores case.
    Type("gRACE h");
    Look("friends-search-typed");
    // Reads the clicks so far and resets the count, so that the next reading covers the arrow
    // alone.
    TakeClicks();
    Tap("submitSearchBtn");
    EXPECT_EQ(TakeClicks(), 1);
    EXPECT_TRUE(IsVisible(grace));
    Look("friends-search-found");
}

// A search result wears the presence that the list knows of a friend, where the hit itself says nothing of it.
TEST_F(Friends, APlayerWhoIsOnlineWhenAddedIsShownOnlineInTheListAndInASearch) {
    // She connects before the friendship exists, so her coming online is not news about a friend;
    // the list has to learn her presence when she is added.
    GraceComesOnline();
    BefriendGrace();
    EXPECT_EQ(PresenceOf(grace), "online");
    Search("Grace");
    // Makes sure that the presence read below belongs to a search result and not to the row of the
    // friend list.
    ASSERT_TRUE(Player().search.ContainsKey(grace));
    Look("friends-search-online");
    EXPECT_EQ(PresenceOf(grace), "online");
}

TEST_F(Friends, AChallengeAcceptedFromTheBannerLeavesTheOpponentAmongTheRecentlyPlayed) {
    // Grace is never added as a friend here: the match alone puts her in the list, and her button
    // then offers a rematch.
    GraceChallengesAndIsAccepted();
    peer->Resign();
    Reach(MULTIPLAYER_RESULTS_DLG);
    Tap("MatchResultsView/continueButton");
    Tap("closeReviewButton");
    OpenFriends();
    EXPECT_EQ(TextOf(grace + "/playArrow"), "Rematch");

    Tap(grace + "/removeFriendBtn");
    Reach(REMOVE_FRIEND_DLG, "friends-remove");
    Tap("RemoveFriendDlgView/noButton");
    // Works only if "No" has left the row in place, so this second tap is also the check of the
    // refusal.
    Tap(grace + "/removeFriendBtn");
    Tap("RemoveFriendDlgView/yesButton");
    Reach(FRIENDS, "friends-nobody");
    EXPECT_THAT(ListedNames(), ElementsAre());
}

TEST_F(Friends, ABlockedPlayerCannotInviteUntilAnUnblockSucceeds) {
    BefriendGrace();
    Tap(grace + "/viewProfileButton");
    Tap("blockButton");
    Tap("BlockConfirmDialog/yesButton");
    Reach(FRIENDS);
    // The same helper brings up the banner at the end of this test, so its absence here is the
    // effect of the block.
    GraceInvites();
    EXPECT_FALSE(IsVisible("acceptQuickMatchBtn"));
    EXPECT_THAT(ListedNames(), ElementsAre());

    OpenBlockedPlayers();
    Look("blocked");
    // "hop" occurs inside "Grace Hopwell" but does not begin it, and the filter finds nobody.
    Search("hop");
    Look("blocked-nobody");
    EXPECT_TRUE(IsVisible("No blocked player is named “hop”"));
    // Erasing the filter and tapping beside the field lists everybody again; so does the arrow, with nothing typed.
    Tap("searchField");
    // One backspace for each letter of "hop".
    Type("\b\b\b");
    TapOver("ManageBlockedFriendsView/titleLabel");
    Wait(0.5);
    EXPECT_FALSE(IsVisible("No blocked player is named “hop”"));
    EXPECT_TRUE(IsVisible(grace));
    // The filter is set again so that the arrow, like the tap beside the field, starts from a list
    // that shows nobody.
    Search("hop");
    Tap("searchField");
    Type("\b\b\b");
    TakeClicks();
    Tap("submitSearchBtn");
    Wait(0.5);
    EXPECT_EQ(TakeClicks(), 1) << "the arrow clicks once, and the end of the editing that it brings adds none";
    EXPECT_TRUE(IsVisible(grace));
    Search("hop");
    Tap("cancelSearchBtn");
    // Without case and spaces this is "graceh", which begins "gracehopwell", so her row stays and
    // its button can be tapped.
    Search("GRA ceh");

    server->Fail("unblock");
    Tap("unblockBtn");
    // While the request is under way the screen cannot be left. Both buttons must come back after
    // the failure, or the player could neither retry nor go.
    EXPECT_FALSE(IsTappable("backButton"));
    Until([this] { return IsTappable("unblockBtn") && IsTappable("backButton"); }, 60, "the failure");
    server->StopFailing();
    Tap("unblockBtn");
    // The button vanishes only when the unblock succeeds; after the failure above it was offered
    // again.
    Until([this] { return !IsVisible("unblockBtn"); });
    Tap("backButton");
    Reach(FRIENDS);
    EXPECT_THAT(ListedNames(), ElementsAre("Grace Hopwell"));
    GraceInvites();
    EXPECT_TRUE(IsVisible("acceptQuickMatchBtn"));
}

TEST_F(Friends, ARestartKeepsTheNewestFiftyMessagesAndTheUnreadCount) {
    GraceChallengesAndIsAccepted();
    // One message more than the fifty that are kept, so exactly the first has to go.
    for (int i = 1; i <= 51; ++i)
        GraceSays(fmt::format("Message {}", i));
    peer->Resign();
    AwaitEnd();
    Relaunch();
    Tap("closeReviewButton");

    OpenFriends();
    // The unread count is not cut with the history: it says 51 although 50 messages remain, the
    // oldest being "Message 2".
    EXPECT_EQ(TextOf(grace + "/unreadChatCountText"), "51");
    const auto& kept = Get<IChatModel>().GetChat(grace).messageList;
    // Stops the test on a wrong size, since front() of an empty list is undefined.
    ASSERT_EQ(kept.size(), 50u);
    EXPECT_EQ(kept.front().text, "Message 2");
    Tap(grace + "/unreadChat");
    Reach(CHAT);
    EXPECT_TRUE(IsVisible("Message 51"));
    // Outside a match a message reaches nobody, and its bubble says so where the time would be.
    Tap("chatInput");
    Type("Still there?");
    Tap("sendButton");
    Wait(1);
    EXPECT_TRUE(IsVisible("Still there?"));
    EXPECT_TRUE(IsVisible("Not sent: chat works during a game together"));
    Look("chat-not-sent");
    EXPECT_THAT(peer->chat, Not(Contains(HasSubstr("Still there?"))));
    Back();
    Reach(FRIENDS);
    // Opening the chat has marked its messages as read, so the row has lost its unread sign.
    EXPECT_FALSE(IsVisible("unreadChat"));
}

TEST_F(Friends, AChosenPhotoReachesAnotherPlayerAt384By384) {
    // Both files are written before the relaunch, so that the new session finds the photo folder
    // in its settings.
    Files::Write(Files::InProfile("Pictures") / "me.png", Picture("kings/7").Resized(1024, 768).ToPng());
    Files::Write(Files::InProfile("settings.json"),
                 Json{{"photoFolder", Files::InProfile("Pictures").string()}}.dump());
    Relaunch();
    // Plays the part of a caller of the picker by sending the chosen photo on to the upload. It
    // must be listening before the photo is tapped.
    watcher.Listen(Get<PhotoPickerCompleteSignal>(), [this](const PhotoVO& photo) {
        Get<UploadFileSignal>().Dispatch({"profilePic", photo.stream, "image/png"});
    });
    // The sides asked for are 512 and the source is 1024 by 768, yet what arrives at the other
    // player measures 384 by 384.
    Get<IPhotoService>().PickPhoto(512, 512);
    Tap("me.png");
    Until([this] { return !OnServer().info.uploadedPicId.empty(); }, 30, "the upload");

    // The device passes to somebody else.
    const std::string owner = PlayerId();
    const std::string name = Player().name;
    Quit();
    // With preferences, credentials and saves gone, the next launch makes a new account; the
    // assertion after it confirms that.
    for (const char* file : {"preferences.json", "credentials.json", "saves"})
        std::filesystem::remove_all(Files::InProfile(file));
    LaunchToLobby();
    ASSERT_NE(PlayerId(), owner);
    OpenFriends();
    Search(name);
    // A reference, because the picture arrives after the search result does: the wait below
    // watches the entry itself until it is filled.
    const Picture& picture = Player().search[owner]->publicProfile->profilePicture;
    Until([&] { return bool(picture); }, 10, "the picture");
    Look("friends-photo");
    EXPECT_EQ(picture.Width(), 384);
    EXPECT_EQ(picture.Height(), 384);
}

// A letter beyond the first plane is two units of the field's text, where a limit of units cut such a name in half.
TEST_F(Friends, TheSearchTakesAWholeNameOfTheMostLettersAndNoMore) {
    std::string longest;
    // Letters are counted by passes of the loop. The size of the string would mislead, as each of
    // these letters takes four bytes of UTF-8.
    for (std::size_t i = 0; i < Quorvex::Wire::Text::MaxNameLetters; ++i)
        longest += "\U00010410"; // a Deseret letter, two units
    OpenFriends();
    Tap("searchField");
    // One letter more than the limit is typed, and the field must drop exactly that one.
    Type(longest + "\U00010410");
    EXPECT_EQ(TextOf("searchField"), longest);
}

TEST_F(Friends, ResultsComeInPagesAndARefreshDoesNotMixTheFriendsIn) {
    // Thirteen players, from "Rook A" to "Rook M" (i = 12 gives 'M'). A page holds ten, so the
    // second starts at K and is the last.
    for (int i = 0; i < 13; ++i)
        server->Edit(server->AccountOf(fmt::format("rook{}", i)), [i](Server::Player& player) {
            player.name = fmt::format("Rook {:c}", 'A' + i);
            player.country = "BR";
        });
    List("Ada", FAVOURITE);
    OpenFriends();
    Search("rook");
    // The server is asked in capitals, but the field keeps what the player typed.
    EXPECT_EQ(TextOf("searchField"), "rook");
    // The refresh is sent while the results are on the screen; Ada, the one friend, must not slip
    // in among them.
    Get<RefreshFriendsSignal>().Dispatch();
    Look("friends-search");
    EXPECT_THAT(ListedNames(), Each(StartsWith("Rook")));

    ScrollToEnd();
    Tap("nextSearchBtn");
    Wait(1);
    EXPECT_THAT(ListedNames(), ElementsAre("Rook K", "Rook L", "Rook M"));
    EXPECT_FALSE(IsTappable("nextSearchBtn"));

    // With a limit of zero the list is full whatever it holds, so the next attempt to add somebody
    // brings up the alert.
    Get<ISettingsModel>().maxFriendsCount = 0;
    Tap("addFriendBtn");
    Wait(0.5);
    Look("friends-full");
    Tap("FriendLimitDialog/okButton");

    Search("nobody");
    Look("friends-not-found");
    EXPECT_TRUE(IsVisible("No player was found."));
    Tap("homeButton");
    // Coming back to the screen ends the search, and the list shows friends again.
    OpenFriends();
    EXPECT_THAT(ListedNames(), ElementsAre("Ada"));
}

TEST_F(Friends, TheListIsGroupedAndOrderedAndDropsTheOldestOpponents) {
    Get<ISettingsModel>().maxRecentlyCompletedMatchCount = 2;
    // Added in an order that differs from the expected one. Equal names apart from case come out
    // with the capital first: Alice, alice, bob.
    for (const char* name : {"bob", "alice", "Alice"})
        List(name, FAVOURITE, 1).publicProfile->isOnline = true;
    List("Aaron", FAVOURITE);
    // Zoe was seen just now and Aaron is given no such time, so she comes before him although his
    // name sorts first.
    List("Zoe", FAVOURITE).publicProfile->lastSeenDateTime =
        TimeUtil::ToDateTime(TimeUtil::unixTimestampMilliseconds());
    for (const auto& [name, hours] : std::initializer_list<std::pair<const char*, int>>{
             {"Mateo", 47}, {"Keiko", 2}, {"Farid", 48}, {"Ingrid", 30}, {"Tomasz", 5}})
        List(name, COMMUNITY, hours);
    Get<RefreshFriendsSignal>().Dispatch();
    OpenFriends();
    Look("friends-list");
    ScrollToEnd();

    // Recent opponents come first, newest on top, then friends who are online by name, then the
    // rest by when they were last seen.
    EXPECT_THAT(ListedNames(), ElementsAre("Keiko", "Tomasz", "Alice", "alice", "bob", "Zoe", "Aaron"));
    // The five favourites; opponents add nothing.
    EXPECT_EQ(Player().FriendsCountedTowardLimit(), 5);
    EXPECT_EQ(server->Requests("remove"), 1);
    // Being left out of the list is not the same as being removed: Mateo, at 47 hours, is gone
    // from the model, while Farid, at 48, is still in it.
    EXPECT_FALSE(Player().friends.ContainsKey("Mateo"));
    EXPECT_TRUE(Player().friends.ContainsKey("Farid"));
}

TEST_F(Friends, EachStateOfALongMatchOffersItsOwnButtons) {
    using enum LongPlayStatus;
    // One friend, the state of the match with them, and the button that their row must then offer.
    struct Row {
        const char* friendName;
        LongPlayStatus state;
        const char* button;
    };
    const Row rows[] = {
        {"Nadia", NEW_CHALLENGE, "acceptBtn"},
        {"Oskar", WAITING_FOR_ACCEPT, "cancelBtn"},
        {"Dmitri", DECLINED, "okBtn"},
        {"Priya", PLAYER_TURN, "playArrowButton"},
        {"Olu", OPPONENT_TURN, "playArrowButton"},
        {"Pablo", PLAYER_WON, "viewBtn"},
    };
    for (const auto& row : rows)
        List(row.friendName, FAVOURITE);
    Get<RefreshFriendsSignal>().Dispatch();
    OpenFriends();
    // Sent once the screen is open, so that the rows they change exist; the sort comes after them,
    // when the states are known.
    for (const auto& row : rows)
        Get<UpdateFriendBarStatusSignal>().Dispatch({.playerId = row.friendName,
                                                     .longPlayStatus = row.state,
                                                     .lastActionTime = TimeUtil::unixTimestampMilliseconds() - 3 * HOUR,
                                                     .playerTimer = 47 * HOUR,
                                                     .opponentTimer = HOUR / 2,
                                                     .isPlayerTurn = row.state == PLAYER_TURN,
                                                     .offerDraw = row.state == PLAYER_TURN});
    Get<SortFriendsSignal>().Dispatch();
    Wait(0.1);
    Look("friends-long-matches");

    for (const auto& row : rows)
        EXPECT_TRUE(IsTappable(fmt::format("{}/{}", row.friendName, row.button))) << ToString(row.state);
    // A row with a match replaces the plain play button with the buttons of its state, and here
    // each row has a match.
    EXPECT_FALSE(IsVisible("playArrow"));
    EXPECT_EQ(TextOf("notificationTag"), "3");
    EXPECT_EQ(Player().FriendsCountedTowardLimit(), 6) << "a friend with a match on is a friend still";
    Tap("acceptBtn");
    // The button goes dead at the first tap, so one challenge cannot be accepted twice.
    EXPECT_FALSE(IsTappable("acceptBtn"));
    Tap("notNowBtn");
    Tap("cancelBtn");
    // None of the three taps may leave the friends screen.
    EXPECT_EQ(CurrentView(), FRIENDS);
}

/// Friends whose server keeps two at most.
class FriendsOfTwo : public Friends {
protected:
    void SetUp() override {
        // Set before the base set-up runs, so that the limit is in force from its first step.
        server->Configure("game-settings.json", R"({"Common": {"premium": {"maxFriendsCount": 2}}})");
        Friends::SetUp();
    }

    // Writes a friendship straight into the server's data, past the client, which learns of it
    // only at the next launch. A lastMatch of 0 means never played and leaves the recently played
    // flag off.
    void Record(const std::string& id, const char* type, std::int64_t lastMatch = 0) {
        Server::World& world = *server->Real().world;
        const std::string playerId = PlayerId();
        world.Transact([&] {
            Server::SaveFriendship(world, {.playerId = playerId,
                                           .friendId = id,
                                           .type = type,
                                           .flagMask = lastMatch ? Server::Friendship::RecentlyPlayed : 0,
                                           .lastMatch = lastMatch});
        });
    }
};

TEST_F(FriendsOfTwo, TheLimitAlertComesExactlyWhereTheServerRefuses) {
    // A friend with a long match on counts, and an opponent met an hour ago does not: Grace makes two.
    const std::string partner = server->AccountOf("partner"), rival = server->AccountOf("rival");
    const std::string rook = server->AccountOf("rook");
    server->Edit(partner, [](Server::Player& player) { player.name = "Partner"; });
    server->Edit(rival, [](Server::Player& player) { player.name = "Rival"; });
    server->Edit(rook, [](Server::Player& player) { player.name = "Rook Ada"; });
    Record(partner, FAVOURITE);
    Record(rival, COMMUNITY, TimeUtil::unixTimestampMilliseconds() - HOUR);
    Relaunch();
    // Confirms that the client has taken over the server's limit; otherwise the counts below would
    // prove nothing.
    ASSERT_EQ(Get<ISettingsModel>().maxFriendsCount, 2);
    OpenFriends();
    Get<UpdateFriendBarStatusSignal>().Dispatch({.playerId = partner,
                                                 .longPlayStatus = LongPlayStatus::PLAYER_TURN,
                                                 .lastActionTime = TimeUtil::unixTimestampMilliseconds() - HOUR,
                                                 .playerTimer = 20 * HOUR,
                                                 .opponentTimer = 30 * HOUR,
                                                 .isPlayerTurn = true});
    Get<SortFriendsSignal>().Dispatch();
    Wait(0.3);
    Look("friends-limit-before");

    // Partner and Grace now fill both places, while Rival takes none, so Rook Ada would be the
    // third.
    AddGrace();

    Search("rook");
    Tap(rook + "/addFriendBtn");
    Wait(0.5);
    Look("friends-limit-alert");
    EXPECT_TRUE(IsVisible("FriendLimitDialog/okButton"));
    // The one request is Grace's: the client showed the alert without asking the server about
    // Rook.
    EXPECT_EQ(server->Requests("addFavourite"), 1);
    Tap("FriendLimitDialog/okButton");
    EXPECT_FALSE(Player().friends.ContainsKey(rook));
    // Asks the server directly, past the client's own check, to show that the two refuse at the
    // same point.
    EXPECT_EQ(std::get<0>(Await(Get<IVLBackendService>().FriendsOpAddFavourite(rook))),
              BackendResult::FRIENDS_OP_FAILED)
        << "the server too is full";
}

TEST_F(Friends, AFriendBlockedInAnEarlierSessionComesBackToTheListWhenUnblocked) {
    BefriendGrace();
    // A copy by value, as the session that owns the profile ends before the comparison.
    const PublicProfile before = *Player().friends[grace]->publicProfile;
    const std::string rating = TextOf(grace + "/eloScoreText");
    // A rating of "0" would make the later comparison pass even if the profile had come back
    // blank.
    ASSERT_NE(rating, "0");
    ASSERT_TRUE(IsVisible(grace + "/flag"));
    Tap(grace + "/viewProfileButton");
    Tap("blockButton");
    Tap("BlockConfirmDialog/yesButton");
    Reach(FRIENDS);
    // A new session has nothing of the old one in memory, so the friend's details have to come
    // from what was stored.
    Quit();
    LaunchToLobby();
    OpenFriends();
    OpenBlockedPlayers();
    Tap("unblockBtn");
    Until([this] { return !IsVisible("unblockBtn"); });
    Tap("backButton");
    Reach(FRIENDS, "friends-unblocked");
    EXPECT_THAT(ListedNames(), ElementsAre("Grace Hopwell"));
    // The row shows the friend as before the block: rating, flag and picture.
    EXPECT_EQ(TextOf(grace + "/eloScoreText"), rating);
    EXPECT_TRUE(IsVisible(grace + "/flag"));
    const PublicProfile& after = *Player().friends[grace]->publicProfile;
    EXPECT_EQ(after.countryId, before.countryId);
    EXPECT_EQ(std::tie(after.avatarId, after.avatarBgColorId), std::tie(before.avatarId, before.avatarBgColorId));
}

TEST_F(Friends, TheStartGameDialogOffersOnlyTheFriendlyGamesThatCanBeMade) {
    BefriendGrace();
    Tap(grace + "/playArrow");
    Reach(START_GAME_DLG, "friends-start-game-choice");
    for (const char* button : {"confirmFriendly1MinGameBtn", "confirmFriendly3MinGameBtn", "confirmFriendly5MinGameBtn",
                               "confirmFriendly10MinGameBtn", "confirmFriendly30MinGameBtn"})
        EXPECT_TRUE(IsTappable(button)) << button;
    // The dialog has to say that nothing is at stake, and must not offer the rated or 48-hour
    // games.
    EXPECT_TRUE(IsVisible("Friendly game: no rating, no bet"));
    EXPECT_FALSE(IsVisible("Classic 48h"));
    EXPECT_FALSE(IsVisible("Rated"));
}

TEST_F(Friends, ThePromptComesBackAfterACancelledLoginAndGoesAfterARealOne) {
    OpenFriends();
    Tap("facebookLoginBtn");
    UntilVisible("identityName");
    Back();
    // Finding the button again is the check that a cancelled login brings the prompt back.
    Tap("facebookLoginBtn");
    Tap("identityName");
    Type("Ada King");
    Tap("identityPassword");
    Type("secret-1");
    Tap("identitySignInButton");
    Until([this] { return IsTappable("inviteButton"); }, 30, "the empty list");
    Look("friends-signed-in");
    EXPECT_FALSE(IsVisible("facebookLoginBtn"));
}

TEST_F(Friends, TheInvitationGoesToTheClipboard) {
    OpenFriends();
    Tap("inviteRow");
    Tap("inviteFriendButton");
    Reach(FRIENDS, "share-invitation");
    const std::string text = Get<IDeviceShell>().ClipboardText();
    // The greeting and the end of the link are compared; the host between them is left open.
    EXPECT_THAT(
        text, HasSubstr("Hey, I am \"" + Player().name + "\"(Tag: " + Player().tag + "). Let's play Chess!\nhttps://"));
    EXPECT_THAT(text, EndsWith("/invite"));
}

TEST_F(Friends, AScreenshotOfAGameIsPreviewedAndSavedAndTheGameGoesOn) {
    StartMatch();
    Get<ToggleBannerSignal>().Dispatch(true);
    Wait(1);
    const Vec2 middle = Find("HouseBanner").value().Centre();
    // The banner's colour is sampled while it is plainly on the screen, as the value to look for
    // in the saved picture.
    const auto bannerPixel = Picture::CaptureScreen().Pixel(int(middle.x), int(middle.y));
    Tap("shareScreenButton");
    Reach(SHARE_SCREEN_DIALOG, "share-screenshot");
    EXPECT_EQ(TextOf("ShareDialogView/titleLabel"), "Share this game");
    Tap("shareButton");
    Reach(MULTIPLAYER, "share-saved");

    // Takes the first entry of the folder, so it relies on nothing else having been shared in this
    // profile.
    const std::filesystem::path file = std::filesystem::directory_iterator(Files::InProfile("shared"))->path();
    // A name that tells when it was taken; the receipt says what happened, not what the file is called.
    EXPECT_THAT(file.filename().string(),
                testing::MatchesRegex("Chess [0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}\\.[0-9]{2}\\.[0-9]{2}\\.png"));
    EXPECT_TRUE(IsVisible("The picture was saved."));
    const auto saved = Files::Read(file);
    EXPECT_EQ(saved, Files::Read(ScreenShotPath::GetScreenCapturePath()));
    const Picture picture = Picture::FromBytes(*saved);
    EXPECT_EQ(picture.Height(), Automation::WindowSize().y);
    // The banner, still on the screen, is not in the picture (which is the screen shrunk under the logo): no pixel
    // of it has the banner's colour.
    ASSERT_TRUE(IsVisible("HouseBanner"));
    int bannerPixels = 0;
    // Each comparison adds 0 or 1, which makes the sum a count of pixels with exactly the sampled
    // colour.
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            bannerPixels += picture.Pixel(x, y) == bannerPixel;
    EXPECT_EQ(bannerPixels, 0);
    // A move that reaches Grace shows that the match survived the sharing.
    TapMove("e2e4");
    Until([this] { return peer->turns.size() == 1; });
}

// The finger goes down on the opponent's picture just before the dialog opens, and lifts over the dialog.
TEST_F(Friends, APressBegunOnTheBoardDoesNotTapItThroughTheShareDialog) {
    StartMatch();
    // Found before the dialog covers the board, since press and release both need this position.
    const Vec2 picture = Find("opponentBar/profileButton")->Centre();
    Tap("shareScreenButton");
    Wait(0.2);
    // The press falls between the tap on the share button and the opening of the dialog, so it
    // begins on the board and ends over the dialog.
    Automation::Press(picture);
    Until(SHARE_SCREEN_DIALOG, 2);
    Wait(0.1);
    Automation::Release(picture);
    Wait(0.5);
    EXPECT_EQ(CurrentView(), SHARE_SCREEN_DIALOG);
    Tap("ShareDialogView/closeButton");
    Reach(MULTIPLAYER);
    // An ordinary tap on the same spot does open the profile, so the silence before was not that
    // of a dead button.
    Tap("opponentBar/profileButton");
    Until(PROFILE_DLG, 2);
}

TEST_F(Friends, TheScreenshotOfAGameWaitsForTheDialogThatIsFadingOverTheBoard) {
    // A dialog, or its backdrop, would darken the picture as a whole; a clock's digits hardly change it.
    const auto shareAndShade = [this](const std::string& look) {
        Tap("shareScreenButton");
        Reach(SHARE_SCREEN_DIALOG, look);
        const auto colour =
            Picture::FromBytes(*Files::Read(ScreenShotPath::GetScreenCapturePath())).Resized(1, 1).Pixel(0, 0);
        Tap("ShareDialogView/closeButton");
        Reach(MULTIPLAYER);
        return static_cast<int>((colour >> 16 & 0xFF) + (colour >> 8 & 0xFF) + (colour & 0xFF));
    };
    StartMatch();
    Wait(1);
    // The brightness with no dialog about, against which the second picture is measured.
    const int board = shareAndShade("share-board");
    Tap("infoButton");
    Until(MULTIPLAYER_INFO_DLG);
    Wait(0.5);
    // The share button answers as soon as the dialog begins to fade.
    Tap("okButton");
    // A difference of 6 in 765 leaves room for small changes on the board, but not for a backdrop
    // still fading.
    EXPECT_NEAR(shareAndShade("share-after-a-dialog"), board, 6);
}

TEST_F(Journey, ANewSocialLevelIsCelebratedAndPaid) {
    PrepareReturningPlayer();
    Prepare([](Server::Player& player) {
        // The latest time there is, so that the daily reward does not fall due and put its own
        // dialog in the way.
        player.entitlements.dailyRewardAt = INT64_MAX;
        player.gems = 5;
        player.info.lifeTimeStarsReceived = 25;
        player.info.lifeTimeStarsReceivedLevel = 2;
    });
    // Posted before the launch, so that the message is waiting when the player arrives.
    server->Post(PlayerId(), {.type = Server::MessageType::StarLevel, .reward = {{"gems", 20}}});
    Launch();
    Until(SOCIAL_STARS_LEVEL_UP_DLG);
    Wait(1);
    Look("social-level-up");
    EXPECT_EQ(TextOf("socialLevel"), "Social level 2");
    EXPECT_EQ(TextOf("starCount"), "25");

    Tap("collectButton");
    Tap("RewardDlgV2View/continueButton");
    Until([this] { return IsTappable("CareerCardView/playButton"); });
    // The 5 gems held before and the 20 of the reward. Server and client are both read, since each
    // keeps its own balance.
    EXPECT_EQ(OnServer().gems, 25);
    EXPECT_EQ(Get<IPlayerModel>().gems, 25);
}

} // namespace
} // namespace Quorvex
