/*
 * Holds the game and the server to the same rules where each has its own code for them. The first
 * half works at compile time: KindOf maps a member's type to its JSON kind, and a static_assert
 * for each listed member compares the two sides. The second half runs: it matches the game's time
 * controls with those of the wire, then checks that the bot's think times stay above the shortest
 * allowed, within their ranges, and depend on nothing but their inputs.
 */
#include "backend-client/models/PlayerData.h"
#include "backend-client/models/TitleContext.h"
#include "contracts/chess/AiMoveTimes.h"
#include "contracts/match/TimeControl.h"
#include "server/storage/Player.h"
#include "wire/TimeControls.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace Quorvex {
namespace {

// What a record's member is in the JSON of the wire. The game and the server keep the same keys of the player data
// document and the inbox (`wire/PlayerData.h`) in records of their own; each member that the server writes must be
// read by the game as the same kind of value.
enum class Kind { Bool, Integer, Number, Text, List, Object, Record };

// Kinds are coarse: a 32-bit and a 64-bit integer are both Integer, so a difference in width
// passes. Whatever matches no case, an enum included, counts as Record.
template <class T>
struct KindOf {
    // bool has to be asked first, because std::is_integral is true for it as well.
    static constexpr Kind value = std::is_same_v<T, bool>          ? Kind::Bool
                                  : std::is_integral_v<T>          ? Kind::Integer
                                  : std::is_floating_point_v<T>    ? Kind::Number
                                  : std::is_same_v<T, std::string> ? Kind::Text
                                                                   : Kind::Record;
};
// An optional has the kind of what it holds, so one side may leave a member optional where the
// other does not.
template <class T>
struct KindOf<std::optional<T>> : KindOf<T> {};
// Element types are not compared: a list of numbers and a list of texts are both List.
template <class T>
struct KindOf<std::vector<T>> {
    static constexpr Kind value = Kind::List;
};
template <class K, class V>
struct KindOf<std::map<K, V>> {
    static constexpr Kind value = Kind::Object;
};
// Keeps its own type but has the same kind as a std::map, so the two sides may choose differently
// between them.
template <class K, class V>
struct KindOf<OrderedDictionary<K, V>> {
    static constexpr Kind value = Kind::Object;
};
/// The game reads a date and time from the server's milliseconds.
template <>
struct KindOf<DateTime> {
    // Matches an integer of any width on the server's side.
    static constexpr Kind value = Kind::Integer;
};

// decltype reads the declared type without needing an object, and a member that either record
// lacks fails to compile. The message shows the names as passed in, for example "GameInfo::fbId is
// read as another kind than the server writes".
#define QUORVEX_SAME_KIND(Game, Server, member)                                                                        \
    static_assert(KindOf<decltype(Game::member)>::value == KindOf<decltype(Server::member)>::value,                    \
                  #Game "::" #member " is read as another kind than the server writes")

using GameInfo = VeltriaSDK::PlayerDataInfo;
using ServerInfo = Server::PlayerInfo;
// Nothing lists the members by itself: one added to the server's record is checked only once it
// has a line of its own here, and the same goes for the groups below.
QUORVEX_SAME_KIND(GameInfo, ServerInfo, fbId);
QUORVEX_SAME_KIND(GameInfo, ServerInfo, created);
QUORVEX_SAME_KIND(GameInfo, ServerInfo, eloScore);
QUORVEX_SAME_KIND(GameInfo, ServerInfo, trophies);
QUORVEX_SAME_KIND(GameInfo, ServerInfo, trophies2);
QUORVEX_SAME_KIND(GameInfo, ServerInfo, earnings);
QUORVEX_SAME_KIND(GameInfo, ServerInfo, gamesWon);
QUORVEX_SAME_KIND(GameInfo, ServerInfo, gamesLost);
QUORVEX_SAME_KIND(GameInfo, ServerInfo, gamesDrawn);
QUORVEX_SAME_KIND(GameInfo, ServerInfo, videosProgress);
QUORVEX_SAME_KIND(GameInfo, ServerInfo, league);
QUORVEX_SAME_KIND(GameInfo, ServerInfo, eloCompletedPlacementGames);
QUORVEX_SAME_KIND(GameInfo, ServerInfo, editedName);
QUORVEX_SAME_KIND(GameInfo, ServerInfo, tag);
QUORVEX_SAME_KIND(GameInfo, ServerInfo, uploadedPicId);
QUORVEX_SAME_KIND(GameInfo, ServerInfo, dailyStarsReceived);
QUORVEX_SAME_KIND(GameInfo, ServerInfo, lifeTimeStarsReceived);
QUORVEX_SAME_KIND(GameInfo, ServerInfo, lifeTimeStarsSent);
QUORVEX_SAME_KIND(GameInfo, ServerInfo, lifeTimeStarsReceivedLevel);
QUORVEX_SAME_KIND(GameInfo, ServerInfo, isOnboardingCompleted);
QUORVEX_SAME_KIND(GameInfo, ServerInfo, dailyRewardCollectCounter);
QUORVEX_SAME_KIND(GameInfo, ServerInfo, selectedEmojiId);
QUORVEX_SAME_KIND(GameInfo, ServerInfo, selectedEmojiExpiryTimestamp);

using GameEconomy = VeltriaSDK::PlayerDataEconomy;
using ServerEconomy = Server::PlayerEconomy;
QUORVEX_SAME_KIND(GameEconomy, ServerEconomy, shopRvRewardClaimedCount);
QUORVEX_SAME_KIND(GameEconomy, ServerEconomy, balloonRewardsClaimedCount);
QUORVEX_SAME_KIND(GameEconomy, ServerEconomy, chestUnlockTimestamp);
QUORVEX_SAME_KIND(GameEconomy, ServerEconomy, rvUnlockTimestamp);
QUORVEX_SAME_KIND(GameEconomy, ServerEconomy, piggyBankGems);
QUORVEX_SAME_KIND(GameEconomy, ServerEconomy, freePowerPlayExipryTimestamp);
QUORVEX_SAME_KIND(GameEconomy, ServerEconomy, shopRvRewardCooldownTimestamp);
QUORVEX_SAME_KIND(GameEconomy, ServerEconomy, lastWatchedVideoId);
QUORVEX_SAME_KIND(GameEconomy, ServerEconomy, freeSpinCounter);
QUORVEX_SAME_KIND(GameEconomy, ServerEconomy, freeSpinTimestamp);

using GameEvent = VeltriaSDK::PlayerDataEvent;
using ServerEvent = Server::DailyEvent;
QUORVEX_SAME_KIND(GameEvent, ServerEvent, eventTimeStamp);
QUORVEX_SAME_KIND(GameEvent, ServerEvent, dailyEventExpiryTimestamp);
QUORVEX_SAME_KIND(GameEvent, ServerEvent, dailyEventProgress);
QUORVEX_SAME_KIND(GameEvent, ServerEvent, dailyEventState);
QUORVEX_SAME_KIND(GameEvent, ServerEvent, dailyEventRewards);
// KindOf does not look inside dailyEventRewards, so the members of a single reward are compared
// separately.
QUORVEX_SAME_KIND(VeltriaSDK::DailyEventRewards, ServerEvent::Rung, gems);
QUORVEX_SAME_KIND(VeltriaSDK::DailyEventRewards, ServerEvent::Rung, coins);

using GameMessage = VeltriaSDK::InboxDataMessage;
using ServerMessage = Server::InboxMessage;
QUORVEX_SAME_KIND(GameMessage, ServerMessage, msgId);
QUORVEX_SAME_KIND(GameMessage, ServerMessage, type);
QUORVEX_SAME_KIND(GameMessage, ServerMessage, isDaily);
QUORVEX_SAME_KIND(GameMessage, ServerMessage, heading);
QUORVEX_SAME_KIND(GameMessage, ServerMessage, body);
QUORVEX_SAME_KIND(GameMessage, ServerMessage, time);
QUORVEX_SAME_KIND(GameMessage, ServerMessage, reward);
QUORVEX_SAME_KIND(GameMessage, ServerMessage, trophies);
QUORVEX_SAME_KIND(GameMessage, ServerMessage, rank);
QUORVEX_SAME_KIND(GameMessage, ServerMessage, chestType);
QUORVEX_SAME_KIND(GameMessage, ServerMessage, tournamentType);
QUORVEX_SAME_KIND(GameMessage, ServerMessage, tournamentId);
QUORVEX_SAME_KIND(GameMessage, ServerMessage, league);
QUORVEX_SAME_KIND(GameMessage, ServerMessage, startTime);

TEST(SharedRules, TheGamesTimeControlsAreTheOnesThatTheServerReferees) {
    // The loop below walks the game's controls only; the equal sizes are what reveals one that the
    // server alone has.
    ASSERT_EQ(TimeControl::All().size(), Wire::TimeControls::All.size());
    // Taken by reference because the address is compared below: Of must return the very element of
    // All, not an equal copy.
    for (const TimeControl& control : TimeControl::All()) {
        for (const ActionCode code : {control.randomCode, control.challengeCode}) {
            // MinutesOf gives an optional, and an empty one equals no number, so an unknown code
            // fails here too.
            EXPECT_EQ(Wire::TimeControls::MinutesOf(ToString(code)), control.minutes) << ToString(code);
            EXPECT_EQ(&TimeControl::Of(ToString(code)), &control) << ToString(code);
        }
    }
    EXPECT_EQ(Wire::TimeControls::MinutesOf(ToString(ActionCode::RandomBot)), TimeControl::Of("RandomBot").minutes);
    // Codes match exactly and by case: "random3" is refused, and so is "RandomLong", although
    // FindMatchAction reads it as a random match.
    for (const char* unknown : {"Random15", "RandomLong", "", "random3"})
        EXPECT_EQ(Wire::TimeControls::MinutesOf(unknown), std::nullopt) << "the server refuses \"" << unknown << '"';
}

// The server refuses a game in which the bot moved faster than this, so no think time of the bot may be shorter.
TEST(SharedRules, TheBotNeverThinksLessThanTheServerAllows) {
    using namespace AiMoveTimes;
    const float shortest = ShortestThinkSeconds();
    // With a limit of zero or less, the comparisons below would prove nothing.
    EXPECT_GT(shortest, 0);
    // M_CPU is a single time, so it is wrapped in a range with equal ends to go through the same
    // check.
    for (const Range range : {LAST_10_S, LAST_20_S, Range{M_CPU, M_CPU}})
        EXPECT_GE(range.min, shortest);
    std::vector<Pace> paces{Wire::TimeControls::BotPace};
    for (const Wire::TimeControls::TimeControl& control : Wire::TimeControls::All)
        paces.push_back(control.pace);
    // May run past the end of a table, since a table repeats its last row from there on.
    for (int move = 0; move < 100; ++move) {
        for (const Pace& pace : paces) {
            // The factor scales the row, so the product is what counts: a minimum of 4 seconds at
            // a factor of 0.5 is a think time of 2.
            EXPECT_GE((*pace.table)[move].min * pace.factor, shortest);
            EXPECT_LE((*pace.table)[move].min, (*pace.table)[move].max);
        }
    }
}

// A table of think times may be shorter than the others: beyond its last row, and before its first, it holds that row.
TEST(SharedRules, AThinkTimesTableHoldsItsLastRowBeyondIt) {
    using namespace AiMoveTimes;
    constexpr float longest[] = {4, 5, 6};
    // Each row joins the common minimum 2 with its own maximum: row 0 is 2 to 4, row 2 is 2 to 6.
    // Index -1 gives row 0 and index 70 gives row 2.
    const Table few{2, longest};
    EXPECT_EQ(few[-1].max, 4);
    EXPECT_EQ(few[2].max, 6);
    EXPECT_EQ(few[70].max, 6);
    EXPECT_EQ(few[70].min, 2);
}

// The server works out the bot's clock from the seed that it gave, so a think time is the seed's alone, and stays in
// its range, which a short clock hurries.
TEST(SharedRules, TheBotsThinkTimesComeFromTheSeedWithinTheirRange) {
    using namespace AiMoveTimes;
    std::set<float> seen;
    // Includes both ends of the 32-bit range, where a weak mix of the seed would be most likely to
    // show.
    for (const std::uint32_t seed : {0u, 1u, 0xffffffffu, 12345u}) {
        for (int move = 1; move <= 60; ++move) {
            // The clock is in milliseconds; 45 seconds is above the limits at which the bot starts
            // to hurry.
            const Range range = ThinkRange(1, false, 45'000, move);
            const float seconds = ThinkSeconds(seed, move, range);
            // Called twice with the same arguments: a generator that kept state between calls
            // would give another value.
            EXPECT_EQ(seconds, ThinkSeconds(seed, move, range));
            EXPECT_GE(seconds, range.min);
            EXPECT_LE(seconds, range.max);
            seen.insert(seconds);
        }
    }
    // There are 4 seeds times 60 moves, 240 draws. If the seed were ignored, at most 60 different
    // values could appear.
    EXPECT_GT(seen.size(), 200u);
    // With time in hand the range is the table's row scaled by the pace. The next three clocks lie
    // one millisecond below 30, 20 and 10 seconds, and each moves to a shorter limit.
    EXPECT_EQ(ThinkRange(1, false, 45'000, 1).min, M_1[1].min * ONE_MINUTE_PACE);
    EXPECT_EQ(ThinkRange(1, false, 29'999, 1).max, M_CPU);
    EXPECT_EQ(ThinkRange(1, false, 19'999, 1).max, LAST_20_S.max);
    EXPECT_EQ(ThinkRange(1, false, 9'999, 1).max, LAST_10_S.max);
    // The same 9,999 ms that hurried the bot above has no effect once the second argument is true;
    // the row then comes from M_3, unscaled.
    EXPECT_EQ(ThinkRange(1, true, 9'999, 15).max, M_3[15].max) << "a bot asked for by name never hurries";
}

} // namespace
} // namespace Quorvex
