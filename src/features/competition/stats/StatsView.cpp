/*
 * Fills the profile page from values passed in. UpdateView, ShowStanding and UpdateThemeStats
 * write separate groups of widgets, so they can run in any order. The copied badge runs on its own
 * timer, and OnDisable leaves it ready for the next showing.
 */
#include "features/competition/stats/StatsView.h"

#include "contracts/models/IPlayerModel.h"
#include "contracts/models/LeagueAsset.h"
#include "utils/Flags.h"
#include "utils/FormatUtil.h"
#include "widgets/Sprites.h"

namespace Quorvex {
namespace {

Picture StarOf(int performance) {
    return performance == 2 ? "Star" : performance == 1 ? "StarSilver" : "StarEmpty";
}

} // namespace

void StatsView::UpdateView(const StatsVO& stats) {
    ShowStars(stats.stats);
    onlineWinPct.SetText(FormatUtil::Percent(stats.onlineWinPct));
    ShowNumber("onlineWon", stats.onlineWon);
    ShowNumber("onlineLost", stats.onlineLost);
    ShowNumber("onlineDrawn", stats.onlineDrawn);
    ShowNumber("onlineTotal", stats.onlineTotal);
    playerTag.SetText(stats.tag);
    countryFlag.SetPicture(Sprites::Flag(stats.country));
    country.SetText(Flags::GetCountry(stats.country));
    winnings.SetText(FormatUtil::AbbreviateNumber(stats.totalEarnings, true));
    playingSince.SetText(Tr("DynamicTable", "profilePlayingSince", stats.playingSince));
}

void StatsView::ShowStanding(const IPlayerModel& player, const LeagueAsset* leagueArt) {
    ShowNumber("trophies", player.trophies2);
    ShowNumber("socialLevel", player.lifeTimeStarsReceivedLevel);
    ShowNumber("starsReceived", player.lifeTimeStarsReceived);
    ShowNumber("starsSent", player.lifeTimeStarsSent);
    // The numbers above need no league. Without one, the league's text and art stay as they were.
    if (!leagueArt) return;
    league.SetText(leagueArt->typeName);
    league.Set("art", leagueArt->trophyImg);
}

void StatsView::UpdateThemeStats(const std::string& skinId) {
    selectedTheme.Set("art", Sprites::StoreIcon(skinId));
    selectedTheme.SetText(Tr("ThemesTable", skinId));
}

Routine StatsView::ShowCopiedBadge() {
    if (copiedBadge.IsActive()) co_return;
    copiedBadge.SetAlpha(0);
    copiedBadge.SetActive(true);
    // Not awaited, so the wait below includes it: 0.3 seconds of fading in, 3 at full strength,
    // then 1 of fading out.
    copiedBadge.Tween().Fade(1, 0.3f);
    co_await RealSeconds(3.3);
    co_await copiedBadge.Tween().Fade(0, 1);
    copiedBadge.SetActive(false);
}

void StatsView::OnDisable() {
    nameInput.Hide();
    processingUi.SetActive(false);
    copiedBadge.KillTweens();
    // ShowCopiedBadge takes an active badge for one still showing, so one left active here would
    // block later calls.
    copiedBadge.SetActive(false);
}

void StatsView::ShowStars(const PerformanceSet& stats) {
    for (std::size_t level = 0; level < stats.performance.size(); ++level) {
        // Stars are kept between calls. `level` rises by one from 0, so it can equal the size but
        // never pass it: with two stars kept, level 2 spawns the third.
        if (level == stars.size()) stars.push_back(computerStars.Spawn("ComputerLevelStar"));
        stars[level].Set("level", static_cast<int>(level) + 1);
        stars[level].Set("art", StarOf(stats.performance[level]));
    }
}

void StatsView::ShowNumber(std::string_view name, int number) const {
    Label(Find(name)).SetText(std::to_string(number));
}

} // namespace Quorvex
