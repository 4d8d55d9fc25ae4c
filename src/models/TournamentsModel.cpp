/*
 * Moves live tournaments between the upcoming and open lists as their times pass, and keeps the
 * player's entries in a joined list. UpdateSchedule drives this: it sets entered tournaments
 * aside, marks open ones as concluded and, if anything is due, calls RollOver and then dispatches
 * the view signals. Windows are computed from the first start, the wait and the duration, so
 * periods that passed unseen need no catching up. Fields named in seconds are compared with
 * NowSeconds, while firstStartTimeUTC and startTimeUTC are in milliseconds and are divided by 1000
 * first.
 */
#include "contracts/competition/TournamentSignals.h"
#include "contracts/models/ITournamentsModel.h"
#include "models/LeagueTierIcons.h"
#include "models/ResettableModel.h"
#include "utils/TimeUtil.h"

#include <algorithm>

namespace Quorvex {
namespace {

std::int64_t NowSeconds() {
    return TimeUtil::unixTimestampMilliseconds() / 1000;
}

constexpr std::int64_t MinutesToSeconds(std::int64_t minutes) {
    return minutes * 60;
}

/// The first record whose field has the value, or null.
template <class Record, class Field, class Value>
std::shared_ptr<Record> Find(const std::vector<std::shared_ptr<Record>>& records, Field field, const Value& value) {
    const auto found = std::ranges::find(records, value, field);
    return found == records.end() ? nullptr : *found;
}

// Erases at most one record, so later ones with the same value stay. False means that none
// matched.
template <class Record, class Field>
bool RemoveFirst(std::vector<std::shared_ptr<Record>>& records, Field field, const std::string& value) {
    const auto found = std::ranges::find(records, value, field);
    if (found == records.end()) return false;
    records.erase(found);
    return true;
}

/// Removes the matching records and returns them, last first.
template <class Record, class Predicate>
std::vector<std::shared_ptr<Record>> Extract(std::vector<std::shared_ptr<Record>>& records, Predicate matches) {
    std::vector<std::shared_ptr<Record>> extracted;
    // The copy has to come before the erasure and keeps the records alive through it. The
    // predicate runs twice on each record and must answer the same both times. If A, B and C all
    // match, the result is C, B, A.
    std::copy_if(records.rbegin(), records.rend(), std::back_inserter(extracted), matches);
    std::erase_if(records, matches);
    return extracted;
}

/// Keeps the three lists and moves each tournament from upcoming to open, to concluded and back to upcoming.
class TournamentsModel : public ITournamentsModel, public ResettableModel {
public:
    void UpdateSchedule() override {
        // While updating is set, the lists and flags stay exactly as they are.
        if (updating) return;

        // One reading serves all the tests of this pass, so an entry found over here is also
        // extracted in RollOver.
        const std::int64_t now = NowSeconds();
        const bool joinedEnded = std::ranges::any_of(
            joinedTournaments, [&](const auto& joined) { return !joined->ended && IsOver(*joined, now); });
        // Comes before the concluding and rolling over, so that an entered tournament is not
        // handled as an open one. It comes round again through ListNextWindow instead.
        SetEnteredTournamentsAside();
        const bool concluded = ConcludeOpenTournaments(now);
        if (!joinedEnded && !concluded && !IsRollOverDue(now)) return;

        // Dispatched before RollOver, while the finished entries are still in joinedTournaments.
        if (joinedEnded) updateTournamentsSignal->Dispatch();
        RollOver(now);
        updateTournamentsViewSignal->Dispatch();
        updateTournamentLeaderboardView->Dispatch();
    }

    // A current start in the past is treated as a running window, which may already be concluded
    // if its conclude time has passed too. A start equal to now still counts as upcoming.
    void ScheduleWindow(LiveTournamentData& tournament) const override {
        const std::int64_t now = NowSeconds();
        if (CurrentStart(tournament) < now) {
            ScheduleAsOpen(tournament);
            tournament.concluded = tournament.concludeTimeUTCSeconds < now;
        } else {
            ScheduleAsUpcoming(tournament);
        }
    }

    // Finds the start of the running window, or of the next one if the wait has begun. Each period
    // is the duration followed by the wait. With a first start of 1000, a duration of 300 and a
    // wait of 600, now = 2000 is 100 into its period and gives 1900; now = 2300 is 400 into it,
    // past the duration, and gives 2800. A first start still to come, or a period that is not
    // positive, returns the first start and avoids a division by zero.
    std::int64_t CalculateCurrentStartTime(std::int64_t waitTimeSeconds, std::int64_t durationSeconds,
                                           std::int64_t firstStartTimeSeconds) const override {
        const std::int64_t now = NowSeconds();
        const std::int64_t period = waitTimeSeconds + durationSeconds;
        if (firstStartTimeSeconds >= now || period <= 0) return firstStartTimeSeconds;
        const std::int64_t intoPeriod = (now - firstStartTimeSeconds) % period;
        return now - intoPeriod + (intoPeriod < durationSeconds ? 0 : period);
    }

    // Counts down to the end of the entry's window and turns negative after it. An hour-long
    // tournament that began 600 seconds ago has 3000 left.
    std::int64_t CalculateTournamentTimeLeftSeconds(const JoinedTournamentData& tournament) const override {
        return tournament.startTimeUTC / 1000 + MinutesToSeconds(tournament.durationMinutes) - NowSeconds();
    }

    // Counts down to the start and, once that has passed, to the end. For an hour-long tournament,
    // a start 120 seconds ahead gives 120 and one 120 seconds ago gives 3480. After the end the
    // result is negative.
    std::int64_t CalculateTournamentTimeLeftSeconds(const LiveTournamentData& tournament) const override {
        const std::int64_t untilStart = tournament.currentStartTimeUTCSeconds - NowSeconds();
        return untilStart < 0 ? untilStart + MinutesToSeconds(tournament.durationMinutes) : untilStart;
    }

    // Goes by the conclude time, which ScheduleAsOpen sets BUFFER_TIME_MINS before the end of the
    // window.
    bool HasTournamentEnded(const TournamentData& tournament) const override {
        return tournament.concludeTimeUTCSeconds < NowSeconds();
    }

    // Both limits are exclusive: the very second of the start and that of the end count as not
    // open. The concluded flag plays no part.
    bool isTournamentOpen(const LiveTournamentData& tournament) const override {
        const std::int64_t elapsed = NowSeconds() - tournament.currentStartTimeUTCSeconds;
        return elapsed > 0 && elapsed < MinutesToSeconds(tournament.durationMinutes);
    }

    LiveTournamentPtr GetOpenTournament() const override {
        return openTournaments.empty() ? nullptr : openTournaments.front();
    }

    LiveTournamentPtr GetOpenTournament(const std::string& shortCode) const override {
        return Find(openTournaments, &TournamentData::shortCode, shortCode);
    }

    LiveTournamentPtr GetUpcomingTournament(const std::string& shortCode) const override {
        return Find(upcomingTournaments, &TournamentData::shortCode, shortCode);
    }

    // Swaps the new record in for the one with the same short code. It never adds: without a match
    // the list is unchanged. The pointer must not be null.
    void SetOpenTournament(LiveTournamentPtr tournament) override {
        std::ranges::replace(openTournaments, tournament->shortCode, tournament, &TournamentData::shortCode);
    }

    bool RemoveFromOpenTournament(const std::string& shortCode) override {
        return RemoveFirst(openTournaments, &TournamentData::shortCode, shortCode);
    }

    // Prefers a running entry whose short code none of the arena collections knows, and falls back
    // on the first entry that has not ended. Null means that every entry has ended or there is
    // none.
    JoinedTournamentPtr GetJoinedTournament() const override {
        const auto championship = std::ranges::find_if(
            joinedTournaments, [&](const auto& joined) { return !joined->ended && !IsOfArena(joined->shortCode); });
        if (championship != joinedTournaments.end()) return *championship;
        return Find(joinedTournaments, &JoinedTournamentData::ended, false);
    }

    JoinedTournamentPtr GetJoinedTournament(const std::string& tournamentId) const override {
        return Find(joinedTournaments, &JoinedTournamentData::id, tournamentId);
    }

    std::optional<std::string> GetEndedTournamentId() const override {
        const auto ended = Find(joinedTournaments, &JoinedTournamentData::ended, true);
        return ended ? std::optional(ended->id) : std::nullopt;
    }

    // Matches by id and, like SetOpenTournament, replaces without adding.
    void SetJoinedTournament(JoinedTournamentPtr tournament) override {
        std::ranges::replace(joinedTournaments, tournament->id, tournament, &JoinedTournamentData::id);
    }

    bool RemoveFromJoinedTournament(const std::string& tournamentId) override {
        return RemoveFirst(joinedTournaments, &JoinedTournamentData::id, tournamentId);
    }

    // Accepts an entry's id or a short code, as the joined list is searched by the former and the
    // other two by the latter. The first record found decides, even if its own prize is empty.
    std::optional<TournamentReward> GetTournamentGrandPrize(const std::string& id) const override {
        if (const auto joined = GetJoinedTournament(id)) return joined->grandPrize;
        if (const auto open = GetOpenTournament(id)) return open->grandPrize;
        if (const auto upcoming = GetUpcomingTournament(id)) return upcoming->grandPrize;
        return std::nullopt;
    }

    const LeagueAsset* GetLeagueSprites(const std::string& leagueType) const override {
        return FindLeagueAsset(leagueType);
    }

    // The limits belong to the lower group: 10 gives "4_to_10", 50 gives "11_to_50" and 51 gives
    // "51_to_100". Ranks up to 3 are returned as their own number.
    std::string GetRankContext(int rank) const override {
        if (rank > 50) return "51_to_100";
        if (rank > 10) return "11_to_50";
        return rank < 4 ? std::to_string(rank) : "4_to_10";
    }

private:
    // A locked entry does not count as over, however long ago its end time passed.
    static bool IsOver(const JoinedTournamentData& joined, std::int64_t now) {
        return !joined.locked && joined.endTimeUTCSeconds < now;
    }

    bool IsOfArena(const std::string& shortCode) const {
        return GetOpenTournament(shortCode) || GetUpcomingTournament(shortCode) ||
               enteredTournaments.contains(shortCode);
    }

    void SetEnteredTournamentsAside() {
        for (const auto& entered : Extract(openTournaments, [](const auto& open) { return open->joined; })) {
            // A newer definition replaces the older one of the same short code. It stays here
            // until Reset, even after the tournament is listed again.
            enteredTournaments[entered->shortCode] = entered;
        }
    }

    /// Returns whether the entries of any tournament closed just now.
    bool ConcludeOpenTournaments(std::int64_t now) {
        bool anyConcluded = false;
        for (const auto& open : openTournaments) {
            // The flag makes a tournament count once per window; scheduling it anew clears it.
            if (open->concluded || open->concludeTimeUTCSeconds >= now) continue;
            open->concluded = true;
            anyConcluded = true;
        }
        return anyConcluded;
    }

    // ScheduleAsUpcoming sets the conclude time to the start, so for upcoming tournaments this
    // asks whether the start has passed.
    bool IsRollOverDue(std::int64_t now) const {
        return std::ranges::any_of(openTournaments, [&](const auto& open) { return open->endTimeUTCSeconds < now; }) ||
               std::ranges::any_of(upcomingTournaments,
                                   [&](const auto& upcoming) { return upcoming->concludeTimeUTCSeconds < now; });
    }

    // All three extractions come before the first push_back, so a tournament changes lists at most
    // once in a pass.
    void RollOver(std::int64_t now) {
        const auto played = Extract(joinedTournaments, [&](const auto& joined) { return IsOver(*joined, now); });
        const auto ended = Extract(openTournaments, [&](const auto& open) { return open->endTimeUTCSeconds < now; });
        const auto started =
            Extract(upcomingTournaments, [&](const auto& upcoming) { return upcoming->concludeTimeUTCSeconds < now; });

        for (const auto& tournament : started) {
            ScheduleAsOpen(*tournament);
            openTournaments.push_back(tournament);
        }
        for (const auto& tournament : ended) {
            ScheduleAsUpcoming(*tournament);
            upcomingTournaments.push_back(tournament);
        }
        // Runs after the moves, because ListNextWindow checks the lists to avoid adding a
        // tournament twice. Entries already marked as ended are dropped without being listed
        // again.
        for (const auto& joined : played) {
            if (!joined->ended) ListNextWindow(*joined);
        }
    }

    /// Puts the tournament of a finished entry back among the upcoming ones, unless a list still holds it.
    void ListNextWindow(const JoinedTournamentData& joined) {
        if (GetOpenTournament(joined.shortCode) || GetUpcomingTournament(joined.shortCode)) return;

        auto next = std::make_shared<LiveTournamentData>(joined);
        next->active = true;
        // The entry's own start anchors the periods unless a definition was set aside; both are in
        // milliseconds.
        next->firstStartTimeUTC = joined.startTimeUTC;
        if (const auto entered = enteredTournaments.find(joined.shortCode); entered != enteredTournaments.end()) {
            const LiveTournamentData& definition = *entered->second;
            next->firstStartTimeUTC = definition.firstStartTimeUTC;
            next->waitTimeMinutes = definition.waitTimeMinutes;
            // The entry's own prizes win, and the definition fills in only what is empty.
            if (!next->grandPrize) next->grandPrize = definition.grandPrize;
            if (next->rewardsDict.empty()) next->rewardsDict = definition.rewardsDict;
        }
        ScheduleAsUpcoming(*next);
        upcomingTournaments.push_back(next);
    }

    std::int64_t CurrentStart(const LiveTournamentData& tournament) const {
        return CalculateCurrentStartTime(MinutesToSeconds(tournament.waitTimeMinutes),
                                         MinutesToSeconds(tournament.durationMinutes),
                                         tournament.firstStartTimeUTC / 1000);
    }

    // All three times fall on the start, so the conclude time passes just as the window begins and
    // makes the roll-over due.
    void ScheduleAsUpcoming(LiveTournamentData& tournament) const {
        tournament.currentStartTimeUTCSeconds = CurrentStart(tournament);
        tournament.endTimeUTCSeconds = tournament.currentStartTimeUTCSeconds;
        tournament.concludeTimeUTCSeconds = tournament.currentStartTimeUTCSeconds;
        tournament.concluded = false;
    }

    // Builds on the upcoming times, where the end still equals the start. A start of 5000 and a
    // duration of 60 minutes give an end of 8600, and the conclude time lies BUFFER_TIME_MINS
    // before that.
    void ScheduleAsOpen(LiveTournamentData& tournament) const {
        ScheduleAsUpcoming(tournament);
        tournament.endTimeUTCSeconds += MinutesToSeconds(tournament.durationMinutes);
        tournament.concludeTimeUTCSeconds =
            tournament.endTimeUTCSeconds - MinutesToSeconds(TournamentConstants::BUFFER_TIME_MINS);
    }

    void Reset() override {
        joinedTournaments.clear();
        openTournaments.clear();
        upcomingTournaments.clear();
        // A definition left behind would still make IsOfArena answer yes for its short code.
        enteredTournaments.clear();
    }

    Inject<UpdateTournamentsSignal> updateTournamentsSignal;
    Inject<UpdateTournamentsViewSignal> updateTournamentsViewSignal;
    Inject<UpdateTournamentLeaderboardViewSignal> updateTournamentLeaderboardView;

    /// The definitions that left the open list when the player entered them; an entry alone does not tell when its
    /// tournament comes round again.
    std::map<std::string, LiveTournamentPtr> enteredTournaments;
};

} // namespace

void BindTournamentsModel(Injector& injector) {
    injector.Bind<ITournamentsModel, TournamentsModel>();
}

} // namespace Quorvex
