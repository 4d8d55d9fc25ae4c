#include "features/cpu/results/CPUResultsMirrorDlgView.h"

#include "utils/FormatUtil.h"
#include "widgets/OnTap.h"
#include "widgets/Sprites.h"

namespace Quorvex {
namespace {

/// The board stays in full view for this long, so that the last move is seen.
constexpr double RESULTS_DELAY_TIME = 0.4;
constexpr float TRANSITION_DURATION = 0.5f;
constexpr double REWARDS_TO_RESULTS_DELAY_TIME = 1;
constexpr float LEVEL_TEXT_START_SCALE = 4;
constexpr float LEVEL_TEXT_WAITING_ALPHA = 0.25f;
/// The first game's gift waits in its place, faint and a little small, until the rewards have counted up.
constexpr float GIFT_WAITING_ALPHA = 0.4f;
constexpr float GIFT_WAITING_SCALE = 0.8f;
/// How far beside its amount, towards the panel's edge, the pictures of a count come from, and how widely they spread
/// there: together less than the half of an amount's well, so that they keep inside the panel.
constexpr float FLIGHT_RUN_UP = 100;
constexpr float FLIGHT_SPREAD = 50;
constexpr int FLYING_PICTURES = 10;

} // namespace

void CPUResultsMirrorDlgView::PostConstruct() {
    OnTap(*this, tapToOpenButton, &CPUResultsMirrorDlgView::SkipToGift);
}

void CPUResultsMirrorDlgView::UpdateView(const CPU::ResultsVO& vo, int level) {
    StopAllRoutines();
    results = vo;
    animationPlayed = false;

    Set("won", vo.playerWins);
    Set("drawn", vo.isDraw);
    Set("onboarding", vo.isOnboarding);
    Set("levelUnlocked", vo.isNewLevelUnlocked);
    Set("rewarded", IsRewarded());
    gameEndReasonText.Set("text", vo.gameEndReasonStr ? Value(*vo.gameEndReasonStr) : std::string());
    opponent.SetPicture(Sprites::CPUAvatar(level));
    powerplayImage.SetActive(vo.playerWins && vo.powerMode);
    // What is coming shows from the start: the amounts at 0, and the level to unlock faintly in its place.
    for (const Label& amount : {coinsAmount, gemsAmount})
        amount.SetText("0");
    unlockedLevelText.SetText(
        Tr("ComputerTable", "computerLevelUnlocked", Tr("ComputerTable", "computerBoardLevel"), vo.unlockedLevel));
    unlockedLevelText.SetAlpha(LEVEL_TEXT_WAITING_ALPHA);

    // The first game's gift shows from the start, and a tap opens it at once.
    gift.KillTweens();
    gift.SetScale(GIFT_WAITING_SCALE);
    gift.SetAlpha(GIFT_WAITING_ALPHA);
    giftRays.SetActive(false);
    tapToOpenText.SetAlpha(1);
    tapToOpenButton.SetEnabled(vo.isOnboarding);
    continueButton.SetActive(false);
    panel.SetOffset({0, Canvas().Size().y});
    DisableBlurBlg();
}

void CPUResultsMirrorDlgView::ShowUnpaid() {
    results.coins = results.gems = 0;
    Set("rewarded", false);
}

void CPUResultsMirrorDlgView::PlayAnimation() {
    if (animationPlayed)
        HandleMatchEnd();
    else
        PlayOutcome();
}

Routine CPUResultsMirrorDlgView::PlayOutcome() {
    co_await Seconds(0.3);
    animationStarted.Dispatch();
    co_await Seconds(RESULTS_DELAY_TIME);
    co_await SlideIn();

    if (IsRewarded()) {
        co_await CountUp(coinsAmount, results.coins, "Coin", Sound::SFX_EFFECT_COIN_SPREAD, -1);
        co_await CountUp(gemsAmount, results.gems, "Gem", Sound::SFX_EFFECT_GEM_SPREAD, 1);
        co_await Seconds(1);
        powerplayImage.SetActive(false);
    }
    if (results.isOnboarding) {
        co_await PresentGift();
        co_return;
    }
    if (results.isNewLevelUnlocked) co_await AnnounceLevel();

    animationPlayed = true;
    co_await Seconds(REWARDS_TO_RESULTS_DELAY_TIME + (results.playerWins ? 0 : TRANSITION_DURATION));
    videoOfferDue.Dispatch(results.playerWins);
}

Routine CPUResultsMirrorDlgView::SlideIn() {
    EnableBlurBlg();
    audioService->Play(results.playerWins && !results.isDraw ? Sound::SFX_VICTORY : Sound::SFX_DEFEAT);
    audioService->AdjustVolume(IAudioService::defaultMusicVolume, IAudioService::musicFadeSeconds);
    co_await panel.Tween().Offset({}, TRANSITION_DURATION).Ease(Ease::OutBack);
}

Routine CPUResultsMirrorDlgView::CountUp(Label amountText, int amount, Picture art, Sound sound, float side) {
    if (amount > 0) {
        audioService->Play(sound);
        // In from the panel's edge along the row of the amounts, and spread no wider than that row: from higher up
        // they would cross the title and the line under it, and from beyond the edge they would cross it.
        const Vec2 to = amountText.WorldPosition();
        const Vec2 from = panel.ToWorld(panel.FromWorld(to) + Vec2{side * FLIGHT_RUN_UP, 0});
        particles.Fly(art, from, to, FLYING_PICTURES, FLIGHT_SPREAD);
    }
    const auto show = [amountText](std::int64_t value) {
        amountText.SetText(FormatUtil::WithThousandsSeparators(value));
    };
    amountText.Tween().Count(0, amount, 0.5f, show).Delay(1.15f);
    co_await Seconds(1.55);
}

Routine CPUResultsMirrorDlgView::AnnounceLevel() {
    co_await Seconds(1);
    unlockedLevelText.SetAlpha(0);
    unlockedLevelText.SetScale(LEVEL_TEXT_START_SCALE);
    audioService->Play(Sound::SFX_EFFECT_SLAM);
    unlockedLevelText.Tween().Fade(1, 0.3f);
    co_await unlockedLevelText.Tween().Scale(1, 0.3f);
    particles.Burst(unlockedLevelText.WorldPosition());
    panel.Tween().PunchOffset({0, -14}, 0.3f);
    co_await Seconds(0.5);
    Fireworks();
    co_await Seconds(2);
}

Routine CPUResultsMirrorDlgView::PresentGift() {
    audioService->Play(Sound::SFX_GIFT_BOUNCE);
    gift.Tween().Fade(1, 0.2f);
    co_await gift.Tween().Scale(1, 0.5f).Ease(Ease::OutBack);
    giftRays.SetActive(true);
    co_await Seconds(0.5);
    Fireworks();
    co_await Seconds(4);
    OpenGift();
}

void CPUResultsMirrorDlgView::Fireworks() {
    audioService->Play(Sound::SFX_FIREWORK_EXPLOSION);
    particles.Confetti();
}

void CPUResultsMirrorDlgView::SkipToGift() {
    // What was still counting up shows its sum before the gift opens.
    if (results.playerWins) {
        for (const auto& [amount, sum] : {std::pair(coinsAmount, results.coins), {gemsAmount, results.gems}}) {
            amount.KillTweens();
            amount.SetText(FormatUtil::WithThousandsSeparators(sum));
        }
    }
    gift.KillTweens();
    gift.SetScale(1);
    gift.SetAlpha(1);
    OpenGift();
}

void CPUResultsMirrorDlgView::OpenGift() {
    StopAllRoutines();
    tapToOpenButton.SetEnabled(false);
    giftRays.SetActive(false);
    giftOpened.Dispatch();
}

void CPUResultsMirrorDlgView::HandleMatchEnd() {
    Set("levelUnlocked", false);
    continueButton.SetAlpha(0);
    continueButton.SetActive(true);
    continueButton.Tween().Fade(1, TRANSITION_DURATION).Delay(1);
}

} // namespace Quorvex
