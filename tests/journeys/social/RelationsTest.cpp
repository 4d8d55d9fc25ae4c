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
        const auto& searches = Record<SortSearchedSignal>();
        Get<SearchFriendSignal>().Dispatch("Grace", 0);
        Until([&] { return !searches.empty(); });
    }

    void OpenProfile(LongPlayStatus status = LongPlayStatus::DEFAULT) {
        Get<ShowProfileDialogSignal>().Dispatch(grace, status);
        Wait(1);
    }

    void Befriend() {
        Player().friendCache.Add(grace, Player().search[grace]);
        Get<NewFriendSignal>().Dispatch({grace, true});
        Until([&] { return Player().friends.ContainsKey(grace); });
    }

    void Reload() {
        Wait(1);
        Restart();
        UntilReceived();
    }

    void ReceiveBackup(const std::string& sender, const std::string& text, int daysAgo) {
        const std::int64_t time = TimeUtil::unixTimestampMilliseconds() - daysAgo * 86'400'000LL;
        Get<ReceiveChatMessageSignal>().Dispatch({sender, Player().id, text, time, text}, true);
    }

    const std::string grace = server->AccountOf("grace");
};

TEST_F(Relations, AFoundPlayerIsAddedFromTheProfileThenBlockedAndUnblocked) {
    OpenProfile();
    Look("profile-stranger");
    EXPECT_EQ(TextOf("winPercentage"), "67%");
    EXPECT_EQ(TextOf("ProfileDialogView/winnings"), "12.35K");
    EXPECT_FALSE(IsTappable("blockButton"));
    Tap("ProfileDialogView/addFriendButton");
    Until([&] { return Player().friends.ContainsKey(grace); });
    Tap("ProfileDialogView/closeButton");

    OpenProfile();
    Look("profile-friend");
    Tap("blockButton");
    Wait(1);
    Look("profile-block");
    // The question names the whole player in every language, Russian's longest.
    const auto russian = std::ranges::find(Strings::Locales(), std::string_view("ru"), &Locale::code);
    Strings::Select(russian - Strings::Locales().begin());
    const auto question = Find("BlockConfirmDialog/titleLabel").value();
    EXPECT_FALSE(question.isElided) << question.text;
    Look("profile-block-ru");
    Strings::Select(0);
    Tap("BlockConfirmDialog/yesButton");
    Until([&] { return Player().blocked.ContainsKey(grace); });
    EXPECT_EQ(CurrentView(), V::LOBBY);

    Get<UnblockFriendSignal>().Dispatch(grace);
    Reload();
    EXPECT_THAT(Player().friends.Keys(), ElementsAre(grace));
}

TEST_F(Relations, AFullListRefusesANewFriend) {
    // The friends' screen, made while the lobby idles, counts the friends again.
    Get<ISettingsModel>().maxFriendsCount = Player().playerFriendsCount;
    OpenProfile();
    Tap("ProfileDialogView/addFriendButton");
    Wait(3);
    Look("profile-limit");
    Tap("FriendLimitDialog/okButton");
    EXPECT_EQ(server->Requests("addFavourite"), 0);
}

TEST_F(Relations, TheLimitCountsTheSameFriendsBeforeTheFriendsScreenIsMadeAndAfter) {
    Befriend();
    // An opponent met in a match is a friend of the lists, but not one that the limit counts.
    const std::string rival = server->AccountOf("rival");
    Server::World& world = *server->Real().world;
    world.Transact([&] {
        Server::SaveFriendship(world, {.playerId = Player().id,
                                       .friendId = rival,
                                       .flagMask = Server::Friendship::RecentlyPlayed,
                                       .lastMatch = TimeUtil::unixTimestampMilliseconds() - 3'600'000});
    });
    Reload();
    ASSERT_EQ(Player().friends.Count(), 2);
    EXPECT_FALSE(Node::Of(Layer::Screens).Has("FriendsView"));
    EXPECT_EQ(Player().playerFriendsCount, 1);

    Until([] { return Node::Of(Layer::Screens).Has("FriendsView"); }, 10, "the friends' screen");
    EXPECT_EQ(Player().playerFriendsCount, 1);
    // Nor is a friend while a long match with them is on.
    Get<UpdateFriendBarStatusSignal>().Dispatch({.playerId = grace, .longPlayStatus = LongPlayStatus::PLAYER_TURN});
    Get<SortFriendsSignal>().Dispatch();
    EXPECT_EQ(Player().playerFriendsCount, 0);
}

TEST_F(Relations, ARemovalOutlivesItsDialogAndClosesNothingElse) {
    Befriend();
    OpenProfile(LongPlayStatus::PLAYER_TURN);
    EXPECT_FALSE(IsTappable("ProfileDialogView/removeFriendButton"));
    Back();

    OpenProfile();
    Tap("ProfileDialogView/removeFriendButton");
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
    EXPECT_EQ(Player().friends["SOCIAL"]->flagMask, 2);
    EXPECT_EQ(server->Requests("remove"), 1);
}

TEST_F(Relations, NeitherProfileNorChatOpensForAPlayerInNoList) {
    Get<ShowProfileDialogSignal>().Dispatch("nobody", LongPlayStatus::DEFAULT);
    Get<LoadChatSignal>().Dispatch("nobody", false);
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

    Player().friends[grace]->lastMatchTimestamp = 1;
    ReceiveBackup(grace, "That knight fork on move twenty was a beauty. I never saw it coming!", 9);
    ReceiveBackup(grace, "Rematch?", 1);
    ReceiveBackup(grace, "Rematch?", 1);
    ReceiveBackup(grace, "<b>Now</b>", 0);
    ReceiveBackup("../grace", "Astray", 0);
    ReceiveBackup("", "Nameless", 0);
    Get<ReceiveChatMessageSignal>().Dispatch({grace, Player().id, "Live, but in no match"}, false);
    EXPECT_THAT(Get<IChatModel>().hasUnreadMessages, ElementsAre(std::pair(grace, 3)));

    Get<LoadChatSignal>().Dispatch(grace, false);
    Wait(1);
    Look("chat-days");
    for (const char* text : {"YESTERDAY", "TODAY", "<b>Now</b>"})
        EXPECT_TRUE(IsVisible(text)) << text;
    // The date of an older day is in capitals too.
    std::map<float, std::string> headers;
    for (const auto& element : Automation::Elements())
        if (element.name == "dayHeader") headers[element.Centre().y] = element.text;
    ASSERT_EQ(headers.size(), 3u);
    EXPECT_THAT(headers.begin()->second, testing::MatchesRegex("[A-Z]+ [0-9]+"));
    EXPECT_TRUE(Get<IChatModel>().hasUnreadMessages.empty());

    Tap("ChatView/clearButton");
    EXPECT_FALSE(IsVisible("Rematch?"));
    EXPECT_TRUE(Get<IChatModel>().GetChat(grace).messageList.empty());
}

} // namespace
} // namespace Quorvex
