/*
 * Fills a ranking from one of three sources: a joined tournament, the all-star entries, or the
 * prizes of a tournament not yet entered. Each fill empties the list, adds its rows and then
 * dispatches `populated`, which has to follow the last row because listeners walk the rows on it.
 * Where a player id is given, the list then scrolls from the top to that player's row. Two free
 * functions make a championship's clock and title.
 */
#include "features/competition/standings/Standings.h"

#include "utils/FormatUtil.h"
#include "utils/TimeSpan.h"
#include "utils/TimeUtil.h"
#include "widgets/Sprites.h"

namespace Quorvex {
namespace {

constexpr int PRIZE_ROWS = 50;

// A rank without an entry in the dictionary gives a default reward, so its row is still drawn.
TournamentReward PrizeOf(const TournamentData& tournament, int rank) {
    const auto prize = tournament.rewardsDict.find(rank);
    return prize == tournament.rewardsDict.end() ? TournamentReward{} : prize->second;
}

} // namespace

void LeaderboardPlayerBar::Populate(const TournamentEntry& entry, const TournamentReward& prize, bool isOwn) {
    playerId = entry.publicProfile->playerId;
    ShowPlayer(entry.publicProfile, entry.rank, entry.score, isOwn);
    // `ShowPlayer` has just set `profile`, so the name cannot be read before that call.
    Set("text", isOwn ? Value(Tr("GlobalTable", "globalYouCap")) : Value(profile->name));
    ShowPrize(prize);
}

void LeaderboardPlayerBar::Populate(int rank, const TournamentReward& prize) {
    // The empty id marks the row as nobody's, and the picture lookup skips it. The blank profile
    // below keeps `profile` from being null.
    playerId.clear();
    ShowPlayer(std::make_shared<PublicProfile>(), rank, 0, false);
    // This and the next line override what `ShowPlayer` has set, so they have to follow it.
    avatar.SetPicture("avatars/Default");
    Set("withPlayer", false);
    // Nobody holds the place yet: the row says so where a name would stand.
    Set("text", Tr("TournamentsTable", "openPlace"));
    ShowPrize(prize);
}

void LeaderboardPlayerBar::Populate(const AllStarLeaderboardEntry& entry, bool isOwn) {
    playerId = entry.playerId;
    ShowPlayer(entry.publicProfile, entry.rank, entry.score, isOwn);
    // Named as on the championship's tab beside it.
    Set("text", isOwn ? Value(Tr("GlobalTable", "globalYouCap")) : Value(entry.name));
    Set("withPrize", false);
    flag.SetPicture(Sprites::Flag(profile->countryId));
}

void LeaderboardPlayerBar::ShowPlayer(const PublicProfilePtr& publicProfile, int rank, std::int64_t score, bool isOwn) {
    // The pointer is dereferenced on the next line, so callers may not pass null.
    profile = publicProfile;
    avatar.SetProfile(*profile);
    Set("rank", rank);
    Set("score", FormatUtil::AbbreviateNumber(score, true));
    Set("own", isOwn);
    Set("withPlayer", true);
}

void LeaderboardPlayerBar::ShowPrize(const TournamentReward& prize) {
    reward = prize;
    Set("withPrize", true);
    Set("trophies", prize.trophies);
    Set("gems", prize.gems);
    Set("chest", Sprites::Chest(prize.chestType));
}

void Standings::Populate(const JoinedTournamentData& tournament, const std::string& playerId) {
    ShowEmpty();
    for (int rank = 1; const TournamentEntry& entry : tournament.entries) {
        // The prize goes by place in the list, counted from 1, while the row shows `entry.rank`:
        // the third entry gets the prize for 3.
        AddRow().Populate(entry, PrizeOf(tournament, rank++), entry.publicProfile->playerId == playerId);
    }
    FinishPopulating(playerId);
}

void Standings::Populate(const std::vector<AllStarLeaderboardEntry>& entries, const std::string& playerId) {
    ShowEmpty();
    for (const AllStarLeaderboardEntry& entry : entries)
        AddRow().Populate(entry, entry.playerId == playerId);
    FinishPopulating(playerId);
}

void Standings::Populate(const LiveTournamentData& tournament) {
    ShowEmpty();
    // The number of rows is fixed, so ranks without a prize get a row too.
    for (int rank = 1; rank <= PRIZE_ROWS; ++rank)
        AddRow().Populate(rank, PrizeOf(tournament, rank));
    // No row here belongs to the player, so the list just goes to the top and `FinishPopulating`
    // is not used.
    populated.Dispatch();
    rows.ScrollToTop();
}

void Standings::ShowPleaseWait() {
    ShowEmpty();
    // `ShowEmpty` switches the panel off, so it is switched on afterwards.
    pleaseWaitPanel.SetActive(true);
}

void Standings::ShowEmpty() {
    rows.Clear();
    rows.Set("emptyText", Tr("LobbyPopupsTable", "leaderboardEmpty"));
    pleaseWaitPanel.SetActive(false);
}

void Standings::GiveUpWaiting() const {
    // Each fill switches the panel off through `ShowEmpty`, so a failure that comes after the rows
    // leaves the list and its text as they are.
    if (!pleaseWaitPanel.IsActive()) return;
    rows.Set("emptyText", Tr("LobbyPopupsTable", "leaderboardUnavailable"));
    pleaseWaitPanel.SetActive(false);
}

LeaderboardPlayerBar& Standings::AddRow() {
    LeaderboardPlayerBar& row = rows.Add();
    row.Set("withChest", GetBool("withChests"));
    return row;
}

void Standings::FinishPopulating(const std::string& playerId) {
    populated.Dispatch();
    rows.ScrollToTop();
    const auto shown = rows.Rows();
    const auto own = std::ranges::find(shown, playerId, &LeaderboardPlayerBar::playerId);
    if (own == shown.end() || !GetBool("scrollsToPlayer")) return;

    // The jump to the row is only a measurement: it yields the scroll offset, and the list returns
    // to the top before the tween starts. An offset of 600 in content 3000 high takes 0.2 seconds.
    rows.CentreOn(own->get());
    const float target = rows.GetFloat("contentY");
    rows.ScrollToTop();
    // A second for the whole list. `rows.Clear` ends the tween.
    const float seconds = target / rows.GetFloat("contentHeight");
    Tween::To(rows, 0, target, seconds, [this](float y) { rows.Set("contentY", y); }).Ease(Ease::OutExpo);
}

std::optional<LocalizedText> ChampionshipClock(const JoinedTournamentData& tournament, std::int64_t serverTime) {
    // `serverTime` is in milliseconds and the end in seconds. With an end of 1000 and a server
    // time of 940500, the division gives 940, 60 seconds are left and the clock reads 59. With one
    // second left it reads 0, and after that there is no clock.
    const std::int64_t secondsLeft = tournament.endTimeUTCSeconds - serverTime / 1000;
    if (secondsLeft <= 0) return std::nullopt;
    return TimeUtil::FormatTimeLeft(TimeSpan::FromSeconds(static_cast<double>(secondsLeft - 1)));
}

std::string ChampionshipTitle(const JoinedTournamentData& tournament) {
    std::string title = tournament.DisplayName();
    // The letter is taken as unsigned because `toupper` is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::ranges::transform(title, title.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return ServerText(tournament.shortCode + "Kind", title);
}

} // namespace Quorvex
