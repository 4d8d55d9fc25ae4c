/*
 * Checks how the client and the server agree on who is a friend, a recent opponent, blocked or a
 * stranger, and what the profile dialog and the chat allow in each case. Actions are taken partly
 * by taps and partly by dispatching the signals behind them. The outcome is read from the player's
 * model, from the screen and from the count of requests the server received. A reload drops the
 * client's state, so what is there afterwards came from storage; search results do not survive it,
 * and Grace has to be searched for again before she can be befriended.
 */
#include "contracts/models/IChatModel.h"
#include "contracts/models/ISettingsModel.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "contracts/social/ChatSignals.h"
#include "contracts/social/FriendSignals.h"
#include "contracts/social/ProfileDialogSignals.h"
#include "journeys/backend/BackendJourney.h"
#include "platform/Strings.h"
#include "server/World.h"
#include "server/game/Friends.h"
#include "utils/TimeUtil.h"

#include <algorithm>

namespace Quorvex {
namespace {

using V = NavigatorViewId;
using testing::ElementsAre;

/// A player in the lobby whose search has found Grace.
class Relations : public BackendJourney {
protected:
    void SetUp() override {
        // Grace's record is complete before the launch, because the search in this set-up already
        // reads it.
        server->Edit(grace, [](Server::Player& player) {
            player.name = "Grace Hopwell";
            player.lastLogin = TimeUtil::unixTimestampMilliseconds();
            player.country = "DE";
            player.info.eloScore = 1432;
            player.info.league = 3;
            player.info.gamesWon = 2;
            player.info.gamesLost = 1;
            player.info.earnings = 12'345;
        });
        LaunchToLobby();
        FindGrace();
    }

    // Recording begins before the search, so that the signal announcing the sorted results cannot
    // slip by. Grace is then in Player().search, where Befriend takes her from.
    void FindGrace() {
        const auto& searches = Record<SortSearchedSignal>();
        Get<SearchFriendSignal>().Dispatch("Grace", 0);
        Until([&] { return !searches.empty(); });
    }

    // The status is that of a long match with Grace, and it decides which buttons the dialog
    // offers.
    void OpenProfile(LongPlayStatus status = LongPlayStatus::DEFAULT) {
        Get<ShowProfileDialogSignal>().Dispatch(grace, status);
        Wait(1);
    }

    // Needs a preceding FindGrace. The found entry is put into friendCache first, since the signal
    // itself carries only her id, and the wait ends when she is in the list.
    void Befriend() {
        Player().friendCache.Add(grace, Player().search[grace]);
        Get<NewFriendSignal>().Dispatch({grace, true});
        Until([&] { return Player().friends.ContainsKey(grace); });
    }

    void Reload() {
        // Leaves time for requests still on their way to reach the server before the session ends.
        Wait(1);
        Restart();
        UntilReceived();
    }

    // Delivers a message as one restored from a backup. The text is also passed as the last field,
    // its identity, so the same text sent twice is one message.
    void ReceiveBackup(const std::string& sender, const std::string& text, int daysAgo) {
        // The LL suffix makes the product 64 bits wide; in 32 bits, 25 days of milliseconds would
        // already overflow.
        const std::int64_t time = TimeUtil::unixTimestampMilliseconds() - daysAgo * 86'400'000LL;
        Get<ReceiveChatMessageSignal>().Dispatch({sender, Player().id, text, time, text}, true);
    }

    // Set while the fixture is constructed, so the account exists before SetUp edits it.
    const std::string grace = server->AccountOf("grace");
};

TEST_F(Relations, AFoundPlayerIsAddedFromTheProfileThenBlockedAndUnblocked) {
    OpenProfile();
    Look("profile-stranger");
    // Two games won and one lost make 66.7 percent, shown as 67; earnings of 12,345 are shortened
    // to 12.35K.
    EXPECT_EQ(TextOf("winPercentage"), "67%");
    EXPECT_EQ(TextOf("ProfileDialogView/winnings"), "12.35K");
    EXPECT_FALSE(IsTappable("blockButton"));
    Tap("ProfileDialogView/addFriendButton");
    Until([&] { return Player().friends.ContainsKey(grace); });
    Tap("ProfileDialogView/closeButton");

    // The dialog is opened afresh, now for a friend, and offers the block that a stranger's did
    // not.
    OpenProfile();
    Look("profile-friend");
    Tap("blockButton");
    Wait(1);
    Look("profile-block");
    // The question names the whole player in every language, Russian's longest.
    const auto russian = std::ranges::find(Strings::Locales(), std::string_view("ru"), &Locale::code);
    // The distance from the first locale is the index that Select expects. Index 0 is selected
    // again below, so the rest runs in the first language.
    Strings::Select(russian - Strings::Locales().begin());
    const auto question = Find("BlockConfirmDialog/titleLabel").value();
    EXPECT_FALSE(question.isElided) << question.text;
    Look("profile-block-ru");
    Strings::Select(0);
    Tap("BlockConfirmDialog/yesButton");
    Until([&] { return Player().blocked.ContainsKey(grace); });
    EXPECT_EQ(CurrentView(), V::LOBBY);

    Get<UnblockFriendSignal>().Dispatch(grace);
    // After the reload the list comes from the server, so the friendship was restored there too
    // and not just on the screen.
    Reload();
    EXPECT_THAT(Player().friends.Keys(), ElementsAre(grace));
}

TEST_F(Relations, AFullListRefusesANewFriend) {
    // The limit is set to the present count, which makes the list full without adding anybody.
    Get<ISettingsModel>().maxFriendsCount = Player().FriendsCountedTowardLimit();
    OpenProfile();
    Tap("ProfileDialogView/addFriendButton");
    Wait(3);
    Look("profile-limit");
    Tap("FriendLimitDialog/okButton");
    // The client refuses by itself; no request goes out, even after the wait.
    EXPECT_EQ(server->Requests("addFavourite"), 0);
}

TEST_F(Relations, TheGameCountsTowardTheLimitWhatTheServerCounts) {
    using enum LongPlayStatus;
    // One kind of acquaintance, and whether it takes up a place under the limit.
    struct Row {
        const char* who;
        const char* type;
        bool blocked;
        int playedHoursAgo; ///< 0 for never.
        LongPlayStatus match;
        bool counts;
    };
    const Row rows[] = {
        {"a favourite", Friend::FRIEND_TYPE_FAVOURITE, false, 0, DEFAULT, true},
        {"a friend of the social network", Friend::FRIEND_TYPE_SOCIAL, false, 0, DEFAULT, true},
        {"an opponent met an hour ago", Friend::FRIEND_TYPE_COMMUNITY, false, 1, DEFAULT, false},
        {"an opponent met days ago", Friend::FRIEND_TYPE_COMMUNITY, false, 72, DEFAULT, false},
        {"an opponent in a long match", Friend::FRIEND_TYPE_COMMUNITY, false, 1, OPPONENT_TURN, false},
        {"a friend in a long match", Friend::FRIEND_TYPE_FAVOURITE, false, 1, PLAYER_TURN, true},
        {"a friend whose match has just ended", Friend::FRIEND_TYPE_FAVOURITE, false, 1, PLAYER_WON, true},
        {"a friend who has not yet taken a challenge", Friend::FRIEND_TYPE_FAVOURITE, false, 0, WAITING_FOR_ACCEPT,
         true},
        {"a blocked friend", Friend::FRIEND_TYPE_FAVOURITE, true, 0, DEFAULT, false},
    };
    // Five of the nine rows count, so the limit is 5 and the list is exactly full.
    const int limit = static_cast<int>(std::ranges::count(rows, true, &Row::counts));
    server->Configure("game-settings.json",
                      fmt::format(R"({{"Common": {{"premium": {{"maxFriendsCount": {}}}}}}})", limit));
    Server::World& world = *server->Real().world;
    std::map<std::string, std::string> ids;
    const std::string playerId = Player().id;
    for (const Row& row : rows) {
        const std::string id = ids[row.who] = server->AccountOf(row.who);
        const std::int64_t played = TimeUtil::unixTimestampMilliseconds() - row.playedHoursAgo * 3'600'000LL;
        world.Transact([&] {
            Server::SaveFriendship(world, {.playerId = playerId,
                                           .friendId = id,
                                           .type = row.type,
                                           .blocked = row.blocked,
                                           .flagMask = row.playedHoursAgo ? Server::Friendship::RecentlyPlayed : 0,
                                           .lastMatch = row.playedHoursAgo ? played : 0});
        });
    }
    Reload();
    ASSERT_EQ(Get<ISettingsModel>().maxFriendsCount, limit);

    // With the list full, a friend's own record leaves room for it exactly when it is one of those counted.
    const auto expectAgreement = [&](const char* when) {
        EXPECT_EQ(Player().FriendsCountedTowardLimit(), limit) << when;
        for (const Row& row : rows) {
            bool serverHasRoom = false;
            world.Transact([&] { serverHasRoom = Server::HasRoomForFriend(world, playerId, ids[row.who]); });
            EXPECT_EQ(serverHasRoom, row.counts) << row.who << ", " << when;
            EXPECT_EQ(Player().HasRoomForFriend(ids[row.who], limit), row.counts) << row.who << ", " << when;
        }
    };
    expectAgreement("before the friends' screen is made");
    Until([] { return Node::Of(Layer::Screens).Has("FriendsView"); }, 10, "the friends' screen");
    // Asked again because sorting the list and, later, putting matches on the bars both touch the
    // friends' records, and neither may change the count.
    expectAgreement("once the friends' screen has sorted them");
    for (const Row& row : rows)
        Get<UpdateFriendBarStatusSignal>().Dispatch({.playerId = ids[row.who], .longPlayStatus = row.match});
    Get<SortFriendsSignal>().Dispatch();
    expectAgreement("with the matches on the friends' bars");

    EXPECT_FALSE(Player().HasRoomForFriend(grace, limit));
    EXPECT_EQ(Result(Backend().FriendsOpAddFavourite(grace)), BackendResult::FRIENDS_OP_FAILED);
    // Removes one who counts, which brings the client's number to 4 at once, before the server has
    // answered.
    Get<RemoveCommunityFriendSignal>().Dispatch(ids["a friend in a long match"]);
    EXPECT_EQ(Player().FriendsCountedTowardLimit(), limit - 1);
    EXPECT_TRUE(Player().HasRoomForFriend(grace, limit));
    // The server has to receive the removal before Grace is added, or it would still find the list
    // full.
    Until([&] { return server->Requests("remove") == 1; }, 5, "the removal");
    FindGrace();
    Befriend();
    EXPECT_EQ(Player().FriendsCountedTowardLimit(), limit);
    const std::string stranger = server->AccountOf("stranger");
    EXPECT_FALSE(Player().HasRoomForFriend(stranger, limit));
    // Starts as true, so that the check below passes only if the server's answer has replaced it.
    bool serverHasRoom = true;
    world.Transact([&] { serverHasRoom = Server::HasRoomForFriend(world, playerId, stranger); });
    EXPECT_FALSE(serverHasRoom);
}

TEST_F(Relations, ARemovalOutlivesItsDialogAndClosesNothingElse) {
    Befriend();
    OpenProfile(LongPlayStatus::PLAYER_TURN);
    // While it is the player's turn in a long match, the friend cannot be removed.
    EXPECT_FALSE(IsTappable("ProfileDialogView/removeFriendButton"));
    Back();

    OpenProfile();
    Tap("ProfileDialogView/removeFriendButton");
    // Closes the profile right after the removal is asked for, then another dialog is opened. When
    // the removal completes, it must not close that one.
    Back();
    Tap("moodButton");
    Wait(3);
    EXPECT_EQ(CurrentView(), V::SELECT_MOOD_DLG);
    EXPECT_TRUE(Player().friends.IsEmpty());
    Reload();
    EXPECT_TRUE(Player().friends.IsEmpty());
}

TEST_F(Relations, OnlyARecentOpponentLeavesWithTheRecentlyPlayedList) {
    for (const char* type : {Friend::FRIEND_TYPE_SOCIAL, Friend::FRIEND_TYPE_COMMUNITY})
        Player().friends.Add(type, std::make_shared<Friend>(Friend{.friendType = type, .flagMask = 3}));
    Get<RemoveRecentlyPlayedSignal>().Dispatch(
        "", {{"SOCIAL", "COMMUNITY", "unknown"}, FriendsSubOp::SubOpType::REMOVE_RECENT});
    Wait(1);
    EXPECT_THAT(Player().friends.Keys(), ElementsAre("SOCIAL"));
    // Only bit 1, the mark of a recent opponent, is cleared: 3 becomes 2. The friend of the social
    // network stays, the mere opponent goes, and the unknown id is passed over.
    EXPECT_EQ(Player().friends["SOCIAL"]->flagMask, 2);
    EXPECT_EQ(server->Requests("remove"), 1);
}

TEST_F(Relations, NeitherProfileNorChatOpensForAPlayerInNoList) {
    Get<ShowProfileDialogSignal>().Dispatch("nobody", LongPlayStatus::DEFAULT);
    Get<LoadChatSignal>().Dispatch("nobody", false);
    // Both requests are ignored without leaving the lobby.
    EXPECT_EQ(CurrentView(), V::LOBBY);
}

TEST_F(Relations, ChatIsLockedUntilTheTwoHavePlayedAndThenShowsTheirDays) {
    Befriend();
    OpenProfile();
    Tap("ProfileDialogView/chatButton");
    Wait(1);
    Look("chat-locked");
    EXPECT_FALSE(IsTappable("chatInput"));
    Tap("ChatView/backButton");
    Until(V::LOBBY);

    // Gives the friend a last match, which is what the chat was waiting for.
    Player().friends[grace]->lastMatchTimestamp = 1;
    ReceiveBackup(grace, "That knight fork on move twenty was a beauty. I never saw it coming!", 9);
    ReceiveBackup(grace, "Rematch?", 1);
    ReceiveBackup(grace, "Rematch?", 1);
    ReceiveBackup(grace, "<b>Now</b>", 0);
    ReceiveBackup("../grace", "Astray", 0);
    ReceiveBackup("", "Nameless", 0);
    Get<ReceiveChatMessageSignal>().Dispatch({grace, Player().id, "Live, but in no match"}, false);
    // Six backups and one live message leave three unread: the repeated "Rematch?" counts once,
    // the two senders who are not in the list are dropped, and so is the live message that came
    // outside a match.
    EXPECT_THAT(Get<IChatModel>().hasUnreadMessages, ElementsAre(std::pair(grace, 3)));

    Get<LoadChatSignal>().Dispatch(grace, false);
    Wait(1);
    Look("chat-days");
    for (const char* text : {"YESTERDAY", "TODAY", "<b>Now</b>"})
        EXPECT_TRUE(IsVisible(text)) << text;
    // The date of an older day is in capitals too.
    std::map<float, std::string> headers;
    // Keyed by vertical position, the map sorts the headers down the screen, so its first entry is
    // the oldest day.
    for (const auto& element : Automation::Elements())
        if (element.name == "dayHeader") headers[element.Centre().y] = element.text;
    ASSERT_EQ(headers.size(), 3u);
    // A month and a day number, such as "MAY 4"; "YESTERDAY" has no number and would not match.
    EXPECT_THAT(headers.begin()->second, testing::MatchesRegex("[A-Z]+ [0-9]+"));
    EXPECT_TRUE(Get<IChatModel>().hasUnreadMessages.empty());

    // Clearing must empty the stored chat as well as the screen.
    Tap("ChatView/clearButton");
    EXPECT_FALSE(IsVisible("Rematch?"));
    EXPECT_TRUE(Get<IChatModel>().GetChat(grace).messageList.empty());
}

} // namespace
} // namespace Quorvex
