/*
 * Draws the event's state: a rung for each reward, the buttons that fit the state, and a bar that
 * follows the wins. An update computes the bar's new ratio, and opening the dialog compares it
 * with the remembered one to decide whether the bar grows, so the update must come before the
 * opening.
 */
#include "features/competition/daily-challenge/DailyChallengeWinStreakDlgView.h"

#include "utils/FormatUtil.h"

namespace Quorvex {
namespace {

constexpr float STARTING_RATIO = 0.015f;
constexpr float GROW_DELAY = 0.3f;
constexpr float GROW_SECONDS = 1.5f;
constexpr float SPARKLE_INTERVAL = 0.15f;

// Rungs count from 0: with a progress of 2, rungs 0 and 1 are reached, and rung 2 is broken if the
// streak was lost or ahead if not.
std::string MarkerOf(const DailyEventRewardsVO& event, int rung) {
    if (rung < event.progress) return "reached";
    return rung == event.progress && event.state == "lost" ? "broken" : "ahead";
}

} // namespace

// For coins of 100, 200 and 400, two rungs give 300 without the ring, and three give 700 with it.
// A count past the end adds nothing more.
DailyEventRewardData TotalOf(const std::vector<DailyEventRewardData>& ladder, int rungs) {
    DailyEventRewardData total{.profileRing = rungs == std::ssize(ladder)};
    for (int i = 0; i < rungs && i < std::ssize(ladder); ++i) {
        total.coins += ladder[i].coins;
        total.gems += ladder[i].gems;
    }
    return total;
}

void DailyChallengeWinStreakDlgView::UpdateView(const DailyEventRewardsVO& event) {
    SetupRewards(event);
    SetupButtons(event);
    SetupProgressBar(event.progress, static_cast<int>(event.rewards.size()));
}

Routine DailyChallengeWinStreakDlgView::Open() {
    co_await Show();
    if (!HasStreakGrown()) co_return;
    growth = streakBar.Tween().Fill(progressRatio, GROW_SECONDS).Delay(GROW_DELAY);
    // Once the growth has been seen, its end becomes the remembered ratio, so the next opening
    // doesn't play it again.
    growth.OnComplete([this] { RememberProgress(); });
    SparkleAtBarEnd();
}

void DailyChallengeWinStreakDlgView::SetupRewards(const DailyEventRewardsVO& event) {
    using FormatUtil::WithThousandsSeparators;
    const int rungCount = static_cast<int>(event.rewards.size());
    // Rungs are spawned when a ladder needs more and never removed. A shorter ladder hides the
    // surplus below.
    while (std::ssize(rungs) < rungCount)
        rungs.push_back(ladder.Spawn("DailyChallengeRung"));

    for (int i = 0; i < std::ssize(rungs); ++i) {
        rungs[i].SetActive(i < rungCount);
        if (i >= rungCount) continue;
        const DailyEventRewardData& reward = event.rewards[i];
        rungs[i].SetName(fmt::format("rung{}", i + 1));
        rungs[i].Set("number", i + 1);
        rungs[i].Set("coins", WithThousandsSeparators(reward.coins));
        // A reused rung may still hold the gems of an earlier ladder, so the value is written even
        // when there are none.
        if (reward.gems > 0)
            rungs[i].Set("gems", WithThousandsSeparators(reward.gems));
        else
            rungs[i].Set("gems", std::string());
        rungs[i].Set("marker", MarkerOf(event, i));
    }
    const DailyEventRewardData maximum = TotalOf(event.rewards, rungCount);
    maximumRewardCoins.SetText(WithThousandsSeparators(maximum.coins));
    maximumRewardGems.SetText(WithThousandsSeparators(maximum.gems));
}

void DailyChallengeWinStreakDlgView::SetupButtons(const DailyEventRewardsVO& event) {
    const bool atTop = event.progress == std::ssize(event.rewards);
    const bool isFirstTry = event.progress == 0 && !ratioBeforeMatch;
    playButton.SetText(Tr("GlobalTable", isFirstTry ? "btnPlayChallenge" : "btnPlay"));
    playButton.SetActive(event.state == "running" && !atTop);
    continueButton.SetActive(event.state == "lost" && !atTop);
    // Finishing early needs at least one win to claim. At the top the collect button takes over,
    // and playing and continuing end too.
    finishButton.SetActive(event.progress > 0 && !atTop);
    collectRewardButton.SetActive(atTop);
    // The note takes the place of all the buttons.
    collectedNote.SetActive(event.state == "completed");
}

// Between the ends the bar stops in the middle of the last rung won: 3 wins of 7 fill (3 - 0.5) /
// 7, about 0.36. No wins still show a sliver, and an empty ladder never reaches the division.
void DailyChallengeWinStreakDlgView::SetupProgressBar(int progress, int rungCount) {
    if (progress < 1)
        progressRatio = STARTING_RATIO;
    else
        progressRatio =
            progress >= rungCount ? 1 : (static_cast<float>(progress) - 0.5f) / static_cast<float>(rungCount);
    wins.SetText(Tr("DynamicTable", "lobbyEventsWins", progress));
    // A running growth would overwrite the fill set next. A closed dialog starts from the
    // remembered ratio, for the opening to grow from, while an open one takes the new ratio at
    // once.
    growth.Kill();
    streakBar.SetFill(HasStreakGrown() && !IsOpen() ? *ratioBeforeMatch : progressRatio);
}

Routine DailyChallengeWinStreakDlgView::SparkleAtBarEnd() {
    while (growth.IsActive()) {
        // The tip is measured from the bar's middle: on a bar 400 wide, a fill of 0.75 puts it at
        // x = 100, and 0.25 at -100.
        const Vec2 end{(streakBar.GetFloat("fill") - 0.5f) * streakBar.Size().x, 0};
        barParticles.Burst(streakBar.ToWorld(end), "Sparkle", 4, 90);
        co_await Seconds(SPARKLE_INTERVAL);
    }
}

} // namespace Quorvex
