/*
 * Runs the bonus chest dialog: nine chests built once, then reset each time the dialog is shown. A
 * tap leaves through chestClicked with the chest as payload; what it wins comes back through
 * OpenChest, which shows the reward and sends coins to the balance pill. OfferMoreKeys brings in
 * the video button with a countdown, SetAwaitingVideo stops that countdown, and AddKeys takes the
 * button away again. Amounts arrive as arguments, so nothing here decides a prize or a balance.
 */
#include "features/multiplayer/results/WinBonusView.h"

#include "platform/scene/Context.h"
#include "utils/FormatUtil.h"
#include "widgets/OnTap.h"

namespace Quorvex::Multiplayer {
namespace {

/// When each chest begins to wiggle: a wave from the bottom row up.
constexpr std::array WIGGLE_DELAYS{1.5f, 1.7f, 1.5f, 1.0f, 1.2f, 1.0f, 0.5f, 0.7f, 0.5f};
// Used for both the turn and the rest after it: four turns and four rests of 0.09 s make 0.72 s of
// wiggle before the 3 s pause.
constexpr float WIGGLE_STEP = 0.09f;
constexpr int MAX_FLYING_COINS = 10;
constexpr int OFFER_ENTRANCE_SECONDS = 2;

} // namespace

// Killing the tweens comes first, since a fade left over from Open would otherwise go on dimming
// the image after its alpha is back at 1.
void BonusChest::Close() {
    StopWiggling();
    Set("open", false);
    image.SetAlpha(1);
    noKeyTooltip.Hide();
}

void BonusChest::Wiggle(float delay) {
    const Sequence wiggle = image.Tween().Sequence();
    for (const float degrees : {5, 0, -5, 0})
        wiggle.Append(image.Tween().Rotate(degrees, WIGGLE_STEP)).AppendInterval(WIGGLE_STEP);
    wiggle.AppendInterval(3).Delay(delay).Loops(Tween::FOREVER);
}

void BonusChest::Open(int coins) {
    StopWiggling();
    Set("open", true);
    image.Tween().Fade(0.2f, 2.5f);
    reward.SetText(FormatUtil::Gain(coins));
    reward.SetScale(0);
    reward.Tween().Scale(1, 0.5f).Ease(Ease::OutBack);
}

// Kills every tween on the image, Open's fade included. A wiggle cut off in mid-swing would leave
// the chest tilted, hence the reset to 0.
void BonusChest::StopWiggling() const {
    image.KillTweens();
    image.SetRotation(0);
}

void WinBonusView::PostConstruct() {
    // Looping on the size makes a second call add no chests and keeps one chest for each delay.
    while (chests.size() < WIGGLE_DELAYS.size()) {
        BonusChest* chest = chests.emplace_back(MakeView<BonusChest>(Find("chestGrid"))).get();
        chest->SetName(fmt::format("chest{}", chests.size()));
        // The captured pointer is to the chest and not to its slot in the vector, so it holds
        // while the vector grows.
        OnTap(*this, Button(Node(*chest)), [this, chest] { chestClicked.Dispatch(chest); });
    }
}

void WinBonusView::ShowChests(int keys, int topPrize, std::int64_t balance) {
    topPrizeText.SetText(
        Tr("DynamicTable", "bonusJackpot", "<sprite=0>", FormatUtil::WithThousandsSeparators(topPrize)));
    keysPill.SetAmount(keys);
    coinsPill.SetAmount(balance);
    invitation.KillTweens();
    invitation.SetAlpha(1);
    invitation.SetOffset({});
    moreKeysButton.Hide();
    // Also stops a countdown left from an earlier offer, hides its label and enables the decline
    // button.
    SetAwaitingVideo(false);
    Show();
    for (std::size_t i = 0; i < chests.size(); ++i) {
        // Close has to precede Wiggle because it kills the image's tweens, the new wiggle among
        // them.
        chests[i]->Close();
        chests[i]->Wiggle(WIGGLE_DELAYS[i]);
    }
}

void WinBonusView::OpenChest(BonusChest& chest, int coins, std::int64_t balance, int keysLeft) {
    keysPill.SetAmount(keysLeft);
    usedKey.KillTweens();
    usedKey.SetOffset({});
    usedKey.SetAlpha(1);
    usedKey.Tween().Offset({0, 80}, 2);
    usedKey.Tween().Fade(0, 2);

    chest.Open(coins);
    audioService->Play(Sound::SFX_EFFECT_CHEST_SPEW);
    particles.Burst(chest.WorldPosition());
    CollectCoins(chest.WorldPosition(), coins, balance);
}

Routine WinBonusView::CollectCoins(Vec2 source, int coins, std::int64_t balance) {
    // The sprites are capped, not the sum: 250 coins send 10 sprites, 4 coins send 4. The pill
    // counts up a second later.
    particles.Fly("Coin", source, coinsPill.WorldPosition(), std::min(coins, MAX_FLYING_COINS));
    co_await Seconds(1);
    coinsPill.CountTo(balance);
}

Routine WinBonusView::OfferMoreKeys(int seconds) {
    // The countdown starts before the wait, so it gets the entrance time on top: an offer of 10 s
    // starts at 12 and has about 10 left when the button appears.
    countdown.Start(seconds + OFFER_ENTRANCE_SECONDS);
    co_await Seconds(OFFER_ENTRANCE_SECONDS);
    invitation.Tween().Offset({-150, 0}, 0.5f);
    invitation.Tween().Fade(0, 0.5f);
    moreKeysButton.SetScale(0);
    moreKeysButton.Show();
    moreKeysButton.Tween().Scale(1, 1).Ease(Ease::OutBounce);
    countDownTimer.SetAlpha(0);
    countDownTimer.SetActive(true);
    countDownTimer.Tween().Fade(1, 0.5f).Delay(0.5f);
}

void WinBonusView::SetAwaitingVideo(bool waiting) {
    countdown.Stop();
    countDownTimer.SetActive(false);
    moreKeysButton.Set("busy", waiting);
    declineButton.SetEnabled(!waiting);
}

Routine WinBonusView::AddKeys(int keys) {
    moreKeysButton.Hide();
    invitation.Tween().Offset({}, 0.5f);
    invitation.Tween().Fade(1, 0.5f);
    // The amount replaces what the pill showed, and the same number of key sprites flies to it.
    // The punch waits for the flight to end.
    keysPill.SetAmount(keys);
    co_await particles.Fly("Key", moreKeysButton.WorldPosition(), keysPill.WorldPosition(), keys);
    keysPill.Tween().PunchScale(0.2f, 0.4f);
}

} // namespace Quorvex::Multiplayer
