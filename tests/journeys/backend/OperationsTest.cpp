/*
 * Drives social operations, pushed messages, leaderboards, tournaments and profile changes through
 * the backend, then looks at the models they fill. Most steps await a backend call's result, while
 * pushed messages are injected at the client library's event and need no server. Where a test must
 * prove that data was stored, it restarts the app or reads the account on the server. Tournament
 * records are also exercised directly, without a request.
 */
#include "backend-client/Veltria.h"
#include "contracts/competition/TournamentSignals.h"
#include "contracts/models/ILeaderboardModel.h"
#include "contracts/models/ITournamentsModel.h"
#include "contracts/settings/NotificationSignals.h"
#include "contracts/social/FriendSignals.h"
#include "contracts/social/PictureSignals.h"
#include "features/backend/records/TournamentRecords.h"
#include "journeys/backend/BackendJourney.h"

namespace Quorvex {
namespace {

using enum BackendResult;

class OperationsTest : public BackendJourney {
protected:
    // Raises the library's message event with the data as JSON text, so the app's own parsing runs
    // too. Data may be any JSON value, which lets a test send a malformed message.
    void Push(const std::string& type, const Json& data) {
        Get<VeltriaSDK::Veltria>().Events.OnUserMessageReceivedEvent.Dispatch(data.dump(), type);
    }
};

TEST_F(OperationsTest, APlayerIsFoundBefriendedSeenOnlineBlockedAndUnblocked) {
    const std::string other = server->AccountOf("the-device-of-another-player");
    server->Edit(other, [](Server::Player& player) { player.name = "Zelda Quill"; });
    SignIn();

    ASSERT_EQ(Result(Backend().FriendsOpSearch("Zelda", 0)), SUCCESS);
    ASSERT_THAT(Player().search.Keys(), testing::ElementsAre(other));
    Player().friendCache.Add(other, Player().search[other]);
    ASSERT_EQ(Result(Backend().FriendsOpAddFavourite(other)), SUCCESS);
    EXPECT_EQ(Player().friends[other]->friendType, Friend::FRIEND_TYPE_FAVOURITE);

    // After the restart, the friend's name has to come from the server and not from the search
    // result held in memory.
    Restart();
    UntilReceived();
    EXPECT_EQ(Player().friends[other]->publicProfile->name, "Zelda Quill");
    // This request is answered CANCELED; the online state reaches the model through the pushed
    // messages below.
    EXPECT_EQ(Result(Backend().FriendOpGetOnlineStatusAll()), CANCELED);

    const auto& statuses = Record<UpdateFriendOnlineStatusSignal>();
    Push("OnlineStatusNotifyMessageData", {{"playerId", other}, {"isOnline", true}});
    // Neither this message nor the next may raise a signal: the first names a player who is no
    // friend, and the second is a plain string with no fields to read. That leaves one recorded
    // status.
    Push("OnlineStatusNotifyMessageData", {{"playerId", "a-stranger"}, {"isOnline", true}});
    Push("OnlineStatusNotifyMessageData", "no record");
    EXPECT_EQ(statuses.size(), 1u);
    EXPECT_TRUE(Player().friends[other]->publicProfile->isOnline);

    ASSERT_EQ(Result(Backend().FriendsOpBlock(other)), SUCCESS);
    EXPECT_TRUE(Player().friends.IsEmpty());
    Restart();
    UntilReceived();
    EXPECT_EQ(Player().blocked[other]->publicProfile->name, "Zelda Quill");
    ASSERT_EQ(Result(Backend().FriendsOpUnblock(other)), SUCCESS);
    EXPECT_TRUE(Player().blocked.IsEmpty());

    EXPECT_EQ(Result(Backend().FriendsOpAdd("nobody")), FRIENDS_OP_FAILED);
}

TEST_F(OperationsTest, AnInvitationBecomesANotification) {
    SignIn();
    const auto& notifications = Record<NotificationRecievedSignal>();
    Push("MatchInviteMessageData",
         {{"senderPlayerId", "ABC"}, {"actionCode", "Challenge3"}, {"senderMiniProfile", {{"league", 4}}}});

    const NotificationVO& invitation = std::get<0>(notifications.at(0));
    EXPECT_EQ(invitation.senderPlayerId, "ABC");
    EXPECT_EQ(invitation.actionCode, "Challenge3");
    // The pushed message has no challengeId, so the notification carries the text "undefined"
    // instead of an empty string. The league comes from the nested senderMiniProfile.
    EXPECT_EQ(invitation.challengeId, "undefined");
    EXPECT_EQ(invitation.league, 4);
}

TEST_F(OperationsTest, EachAllTimeLeaderboardReplacesTheLast) {
    // Earnings this high are meant to put the player first, which makes the expected rank and
    // score predictable.
    SignIn([](Server::Player& player) { player.info.earnings = 987'654'321; });
    const auto& entries = Get<ILeaderboardModel>().allStarLeaderboardEntries;
    ASSERT_EQ(Result(Backend().GetAllStarLeaderboard()), SUCCESS);
    // Copied as a number because entries is a live reference. If the second fetch appended, a list
    // of 10 would become 20 and the comparison would fail.
    const std::size_t count = entries.size();
    ASSERT_EQ(Result(Backend().GetAllStarLeaderboard()), SUCCESS);

    EXPECT_EQ(entries.size(), count);
    EXPECT_EQ(entries.at(0).playerId, Player().id);
    EXPECT_EQ(entries.at(0).rank, 1);
    EXPECT_EQ(entries.at(0).score, 987'654'321);
}

TEST_F(OperationsTest, TheArenaRefreshesStaleTournamentsAndPrizesComeFromTheModel) {
    SignIn();
    auto& tournaments = Get<ITournamentsModel>();
    Get<LoadArenaSignal>().Dispatch();
    EXPECT_FALSE(tournaments.updating);

    tournaments.lastFetchedTime = DateTime::UtcNow() - TimeSpan::FromSeconds(61);
    Get<LoadArenaSignal>().Dispatch();
    // The flag is already set when Dispatch returns and falls once the answer has been handled, so
    // it can be checked here without waiting.
    EXPECT_TRUE(tournaments.updating);
    Until([&] { return !tournaments.updating; });
    // One request in total also proves that the first LoadArenaSignal, sent while the data was
    // fresh, asked for nothing.
    EXPECT_EQ(server->Requests("updateTournaments"), 1);
    EXPECT_LT((DateTime::UtcNow() - tournaments.lastFetchedTime).TotalSeconds(), 1);

    const auto& prizes = Record<UpdateLiveTournamentRewardsSuccessSignal>();
    const auto& failures = Record<TournamentOpFailedSignal>();
    Get<FetchLiveTournamentRewardsSignal>().Dispatch(tournaments.GetOpenTournament()->shortCode);
    Get<GetTournamentLeaderboardSignal>().Dispatch("no-such-tournament", false);
    // Only the unknown tournament is waited for. The prizes were requested before it, so their
    // single signal must have arrived by then.
    Until([&] { return !failures.empty(); });
    EXPECT_EQ(prizes.size(), 1u);
    EXPECT_TRUE(tournaments.GetOpenTournament()->rewardsDict.contains(1));
}

TEST_F(OperationsTest, JoinedTournamentsAreSortedByTheirEndAndKeepTheirRecords) {
    SignIn();
    const auto records = CurrentContext().Create<TournamentRecords>();
    const auto& joined = Get<ITournamentsModel>().joinedTournaments;
    records->FillJoinedTournaments(
        {{"late", {.startTime = 0, .duration = 40'000}}, {"soon", {.startTime = 1'000'500, .duration = 1}}});
    ASSERT_EQ(joined.size(), 2u);
    // Start times are in milliseconds and durations in minutes: 1'000'500 ms gives 1000 whole
    // seconds, plus 60 makes 1060. The other ends at 40'000 × 60 = 2'400'000, so it sorts second
    // although it starts first.
    EXPECT_EQ(joined[0]->endTimeUTCSeconds, 1060);
    EXPECT_EQ(joined[1]->endTimeUTCSeconds, 2'400'000);

    // Holding the pointer lets the next check compare identity: a refill must update the existing
    // record and drop the tournament that is no longer listed, not build a new object.
    const JoinedTournamentPtr late = joined[1];
    records->FillJoinedTournaments({{"late", {.rank = 7}}});
    EXPECT_THAT(joined, testing::ElementsAre(late));
    EXPECT_EQ(late->rank, 7);

    const VeltriaSDK::Map<std::vector<VeltriaSDK::TournamentReward>> bands = {
        {"0", {{.minRank = 1, .maxRank = 3, .gems = 9}, {.minRank = 3, .maxRank = 5, .gems = 2}}}};
    // The bands 1 to 3 and 3 to 5 unfold into one entry per rank, five in all. Rank 3 lies in
    // both, and the later band wins, giving 2 gems and not 9.
    EXPECT_EQ(records->ParseRewards(bands).size(), 5u);
    EXPECT_EQ(records->ParseRewards(bands).at(3).gems, 2);
}

TEST_F(OperationsTest, NameSkinAndPictureReachTheServer) {
    SignIn([](Server::Player& player) { player.inventory["SkinMarble"] = 1; });
    EXPECT_EQ(Result(Backend().ChangeUserDetails("  Ada King ")), SUCCESS);
    // The spaces around the name are trimmed before it is stored.
    EXPECT_EQ(Player().editedName, "Ada King");
    EXPECT_EQ(Result(Backend().UpdateActiveInventory("SkinMarble")), SUCCESS);
    EXPECT_EQ(Result(Backend().UpdateActiveInventory("NoSuchSkin")), UPDATE_ACTIVE_INVENTORY_FAILED);
    EXPECT_EQ(OnServer().activeSkinId, "SkinMarble");

    const std::string png = Picture("Coin").Square(64).ToPng();
    // An upload address must be fetched before any upload. The rejected one does not use it up,
    // since the valid picture follows without a new request.
    ASSERT_EQ(Result(Backend().GetUploadUrl()), SUCCESS);
    EXPECT_EQ(Result(Backend().UploadProfilePic({.stream = "no picture"})), UPLOAD_PICTURE_FAILED);
    EXPECT_EQ(Result(Backend().UploadProfilePic({.stream = png})), SUCCESS);
    const auto [result, link] = Await(Backend().GetDownloadUrl(OnServer().info.uploadedPicId));
    // Comparing the bytes shows that the picture comes back exactly as it was uploaded.
    EXPECT_EQ(std::get<0>(Await(Get<VeltriaSDK::Veltria>().Web.Get(link))).body, png);
}

} // namespace
} // namespace Quorvex
