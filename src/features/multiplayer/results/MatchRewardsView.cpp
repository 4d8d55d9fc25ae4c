/*
 * Plays a rated game's rewards as one chain of coroutines: fireworks for a win, the panel sliding
 * in, the amounts counting up and last the piggy bank. Reset has to come before Play, since it
 * stores the results that the chain reads and puts each animated part at its starting point. The
 * routine may be stopped midway by its owner, so Reset also clears tweens that may still be
 * running.
 */
#include "features/multiplayer/results/MatchRewardsView.h"

#include "features/multiplayer/results/Outcome.h"
#include "utils/FormatUtil.h"

namespace Quorvex::Multiplayer {
namespace {

// Each one takes a second in Celebrate, so a winner waits three seconds for the panel.
constexpr int FIREWORKS = 3;
constexpr float SLIDE_SECONDS = 0.5f;
/// A count starts when the flying pictures land.
constexpr float COUNT_DELAY = 1.15f;
constexpr float COUNT_SECONDS = 0.5f;

} // namespace

void MatchRewardsView::Reset(const ResultsVO& newResults, const MatchRewardsVO& newRewards) {
    // Copies are kept because Play reads them again after each of its waits.
    results = newResults;
    rewards = newRewards;
    // A draw has playerWins false as well, so it must be ruled out separately.
    const bool isDefeat = !results.playerWins && !IsDraw(results);
    Set("won", results.playerWins);
    Set("drawn", IsDraw(results));
    Set("onboarding", rewards.isOnboarding);
    Set("eventMatch", rewards.isEventMatch);
    Set("subtitle", rewards.isOnboarding && isDefeat ? Value(std::string()) : ReasonText(results));
    powerPlayImage.SetActive(results.playerWins && results.powerMode && !rewards.isOnboarding);
    tapToContinueButton.SetActive(false);

    for (const Label& amount : {coinsAmount, starsAmount, gemsAmount}) {
        // A count left from an earlier showing would write over the zero.
        amount.KillTweens();
        amount.SetText("0");
    }
    // A lost bet of 500 stands there as -500 from the start, because Play counts nothing up after
    // a defeat.
    if (isDefeat) coinsAmount.SetText(FormatUtil::WithThousandsSeparators(-results.betValue));

    piggyBankPanel.KillTweens();
    // Stays dim until FillPiggyBank fades it in.
    piggyBankPanel.SetAlpha(0.25f);
    piggyBankPanel.Set("unlocked", rewards.isPiggyBankUnlocked);
    piggyBankPanel.Set("maxedOut", rewards.isPiggyBankMaxedOut);
    piggyBankPanel.Set("doubled", results.isPiggyBank2xActive);
    availableAtText.SetText(rewards.piggyBankAvailable);

    panel.KillTweens();
    // A full canvas height away from its place, from where Play slides it back to zero.
    panel.SetOffset({0, Canvas().Size().y});
    DisableBlurBlg();
}

Routine MatchRewardsView::Play() {
    // Only a win has fireworks to wait for: a resignation or a draw is answered at once.
    if (results.playerWins) co_await Celebrate();
    // Follows the fireworks, so that the final position stays sharp behind them.
    EnableBlurBlg();
    co_await Seconds(0.5);
    audioService->AdjustVolume(IAudioService::defaultMusicVolume, IAudioService::musicFadeSeconds);
    co_await panel.Tween().Offset({}, SLIDE_SECONDS).Ease(Ease::OutBack);
    // From here a tap may move on while the amounts count up.
    if (!rewards.isOnboarding) ShowTapToContinue();

    // A defeat gets two seconds to be read, and an event match gets a short pause with no count.
    // Other wins and draws count their coins.
    if (!results.playerWins && !IsDraw(results))
        co_await Seconds(2);
    else if (rewards.isEventMatch)
        co_await Seconds(0.5);
    else
        co_await CountWinnings();
    if (!rewards.isOnboarding) co_await FillPiggyBank();
    powerPlayImage.SetActive(false);
}

void MatchRewardsView::ShowTapToContinue() const {
    tapToContinueButton.SetAlpha(0);
    tapToContinueButton.SetActive(true);
    tapToContinueButton.Tween().Fade(1, 0.7f);
}

Routine MatchRewardsView::Celebrate() {
    for (int firework = 0; firework < FIREWORKS; ++firework) {
        audioService->Play(Sound::SFX_FIREWORK_EXPLOSION);
        particles.Confetti();
        co_await Seconds(1);
    }
}

Routine MatchRewardsView::CountWinnings() {
    const Vec2 medallion = panel.ToWorld({0, panel.Size().y / 2});
    audioService->Play(Sound::SFX_EFFECT_COIN_SPREAD);
    // A draw counts up to the plain bet, a win to the multiplied one: a bet of 500 with a
    // multiplier of 2 gives 1,000.
    Quorvex::Tween count = CountUp(coinsAmount, 0, CoinsAtStake(results), "Coin", medallion);
    if (results.playerWins) {
        co_await Seconds(0.7);
        // The variable now holds the stars' tween, so the wait below is for the later of the two.
        // Each count takes 1.15 + 0.5 = 1.65 seconds; the coins end at 1.65 and the stars, begun
        // 0.7 later, at 2.35.
        count = CountUp(starsAmount, 0, results.earnedStars, "Trophy", medallion);
    }
    co_await count;
    if (!results.playerWins || !results.powerMode) co_return;
    particles.Burst(powerPlayImage.WorldPosition());
    // Power mode doubles the stars in a second count that goes on from the first, for example from
    // 5 to 10.
    co_await CountUp(starsAmount, results.earnedStars, 2 * results.earnedStars, "Bolt", powerPlayImage.WorldPosition());
}

Routine MatchRewardsView::FillPiggyBank() {
    co_await piggyBankPanel.Tween().Fade(1, 1);
    if (rewards.isPiggyBankUnlocked && !rewards.isPiggyBankMaxedOut && results.piggyBankReward > 0) {
        audioService->Play(Sound::SFX_EFFECT_GEM_SPREAD);
        // Not awaited: the two seconds below outlast its 1.65, and they also give time to read the
        // panel when no gems are paid.
        CountUp(gemsAmount, 0, results.piggyBankReward, "Gem", panel.WorldPosition());
    }
    co_await Seconds(2);
}

Tween MatchRewardsView::CountUp(const Label& amount, std::int64_t from, std::int64_t to, const Picture& art,
                                Vec2 source) {
    // An amount that does not grow sends no pictures.
    if (to > from) particles.Fly(art, source, amount.WorldPosition());
    // Holds the label by value, since the tween calls this after CountUp has returned.
    const auto show = [amount](std::int64_t value) { amount.SetText(FormatUtil::WithThousandsSeparators(value)); };
    return amount.Tween().Count(from, to, COUNT_SECONDS, show).Delay(COUNT_DELAY);
}

} // namespace Quorvex::Multiplayer
