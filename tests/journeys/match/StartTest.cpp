/*
 * Follows a match from the search to the first move, including starts that fail. LaunchWithPeer
 * comes first where the peer's record or behaviour must be changed, since the peer has to exist
 * before the search reads it. Seek begins a search without waiting for a board, whereas StartMatch
 * goes on into the game. Failed starts are judged by how often the failure signal fires and by
 * whether the bet comes back.
 */
#include "contracts/match/MatchSignals.h"
#include "contracts/models/ISettingsModel.h"
#include "contracts/social/ProfileDialogSignals.h"
#include "journeys/match/MatchLogic.h"

#include <nlohmann/json.hpp>

namespace Quorvex {
namespace {

class MatchStart : public MatchLogic {
protected:
    // failures must come from Count, called before the search, because it is a live reference that
    // rises while this waits. The peer leaves only after the first failure, and the 20 seconds
    // that follow show that its leaving does not raise a second one or return the bet twice.
    void ExpectFailedStart(const int& failures, double seconds) {
        Until([&] { return failures > 0; }, seconds);
        EXPECT_FALSE(Get<IMatchInfoModel>().activeMatch);
        peer->Leave();
        Idle(20);
        EXPECT_EQ(failures, 1);
        EXPECT_FALSE(Get<IMatchInfoModel>().activeMatch);
        EXPECT_EQ(Coins(), COINS);
        EXPECT_EQ(OnServer().coins, COINS);
    }
};

TEST_F(MatchStart, ThePlayersLearnOfEachOther) {
    LaunchWithPeer();
    // Larger than 32 bits can hold, so the sum must stay a 64-bit value all the way to the dialog.
    peer->recordChanges.Set("totalEarnings", 5'000'000'000);
    peer->recordChanges.Set("eloScore", 3000);
    StartMatch({.action = "Random10"});
    EXPECT_EQ(Board().gameDuration, 600'000);
    EXPECT_EQ(peer->opponentRecord.GetString("displayName"), Get<IPlayerModel>().name);
    EXPECT_EQ(peer->opponentRecord.GetLong("betValue"), 100);
    EXPECT_FALSE(peer->opponentRecord.ContainsKey("FBid"));

    ProfileDialogVO profile;
    listener.Listen(Get<UpdateProfileDialogSignal>(), [&](const ProfileDialogVO& shown) { profile = shown; });
    Get<ShowInGameProfileSingal>().Dispatch();
    EXPECT_EQ(profile.oppProfileName, "Petra");
    EXPECT_EQ(profile.totalEarnings, 5'000'000'000);
    EXPECT_EQ(profile.activeSkinId, "SkinWood");
    EXPECT_EQ(profile.playerProfileName, Get<IPlayerModel>().name);
    // The peer's 3000 is not shown as it is: the rating is held to the player's own plus the cap.
    EXPECT_EQ(profile.oppElo, profile.playerElo + Get<ISettingsModel>().opponentHigherEloCap);
}

TEST_F(MatchStart, AnOpponentsNameStaysOnOneShortLine) {
    LaunchWithPeer();
    peer->recordChanges.Set("displayName", "É\nv\u2028e" + std::string(500, 'W'));
    StartMatch();
    // The line feed and the U+2028 line separator each become a space. That leaves 5 characters
    // before the run of W, and 27 more make 32, after which the name is cut and two dots are
    // added.
    EXPECT_EQ(Get<IMatchInfoModel>().activeMatch->opponentPublicProfile->name, "É v e" + std::string(27, 'W') + "..");
}

TEST_F(MatchStart, AFriendIsInvitedToAnUnratedGame) {
    StartMatch({.action = "Challenge3"});
    EXPECT_EQ(server->Requests("matchinvite"), 1);
    EXPECT_FALSE(Get<IMatchInfoModel>().activeMatch->isRanked);
    EXPECT_EQ(Board().gameDuration, 180'000);
    EXPECT_EQ(Coins(), COINS);
}

TEST_F(MatchStart, AfterAnAbandonedSearchTheNextStartsOnceAndTakesOneBet) {
    LaunchWithPeer();
    const int& starts = Count<GetGameStartTimeSignal>();
    Get<FindMatchAction>().Random({.actionCode = "Random3", .betValue = 100});
    Wait(2);
    // Gives up the search by hand. The counter was set up before it, so the 1 expected below also
    // shows that the abandoned search never brings a start of its own.
    Get<GetGameStartTimeFailedSignal>().Dispatch();
    Idle(20);
    EXPECT_EQ(server->Requests("startChallenge"), 0);

    StartMatch();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(Coins(), COINS - 100);
    EXPECT_EQ(OnServer().coins, COINS - 100);
}

TEST_F(MatchStart, AStartTimeThatNeverComesEndsTheSearch) {
    LaunchWithPeer();
    peer->asksForStartTime = false;
    const int& failures = Count<GetGameStartTimeFailedSignal>();
    Seek({});
    ExpectFailedStart(failures, Get<ISettingsModel>().timeoutGetGameStartTime + 1);
}

TEST_F(MatchStart, AStartThatFailedOnlyHereShowsTheBetThatTheServerHolds) {
    LaunchWithPeer();
    peer->asksForStartTime = false;
    Seek({});
    // The peer stays, unlike in ExpectFailedStart, so the server still holds the bet after the
    // game has given up. The lobby must then show COINS - 100 and not a refund of its own.
    Wait(12);
    EXPECT_EQ(CurrentView(), NavigatorViewId::LOBBY);
    EXPECT_EQ(OnServer().coins, COINS - 100);
    EXPECT_EQ(Get<IPlayerModel>().coins, COINS - 100);
}

TEST_F(MatchStart, AnOpponentWhoLeavesBeforeThereIsABoardEndsTheSearch) {
    LaunchWithPeer();
    peer->asksForStartTime = false;
    const int& failures = Count<GetGameStartTimeFailedSignal>();
    Seek({});
    Wait(1);
    peer->Leave();
    ExpectFailedStart(failures, 1);
}

TEST_F(MatchStart, ARecordUnderAnotherIdIsRefused) {
    LaunchWithPeer();
    peer->recordChanges.Set("playerId", "../" + peer->id);
    const int& failures = Count<GetGameStartTimeFailedSignal>();
    const int& found = Count<MatchFoundSignal>();
    Seek({.isMaster = false});
    ExpectFailedStart(failures, 1);
    EXPECT_EQ(found, 0);
}

TEST_F(MatchStart, AMoveThatArrivesBeforeTheStartIsKept) {
    LaunchWithPeer();
    Seek({.color = BLACK});
    Until([&] { return peer->startTime.has_value(); });
    Wait(1.5);
    // Sent once the peer knows the start time but before AwaitStart. The player is Black, so
    // AwaitTurn can only succeed if this early move was kept and shown.
    peer->Play("e2e4");
    AwaitStart();
    AwaitTurn();
    EXPECT_EQ(Position(), peer->Fen());
}

} // namespace
} // namespace Quorvex
