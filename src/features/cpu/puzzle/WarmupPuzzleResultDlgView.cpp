/*
 * Plays the puzzle result as one chain of routines: coins if there are some, then the offer, then
 * a wiggling chest until the routines are stopped. ShowResult hides the parts before it starts the
 * chain, and isOffering lets StopCountdown reach a chain that is still running.
 */
#include "features/cpu/puzzle/WarmupPuzzleResultDlgView.h"

namespace Quorvex {
namespace {

constexpr int OFFER_SECONDS = 10;
constexpr float WIGGLE_DEGREES[] = {5, 0, -5, 0, 5, 0, -5, 0};
constexpr float WIGGLE_TURN_SECONDS = 0.05f;
constexpr double WIGGLE_INTERVAL_SECONDS = 0.09;

} // namespace

void WarmupPuzzleResultDlgView::ShowResult(int coins) {
    closeButton.SetEnabled(false);
    closeButton.SetAlpha(0);
    coin.SetScale(0);
    coinsAmountText.SetAlpha(0);
    counter.Reset(0);
    gift.SetActive(false);
    expiresInPanel.SetAlpha(0);
    noVideoTooltip.Hide();
    isOffering = true;
    // Ends an earlier chain, since two would animate the same nodes against each other.
    StopAllRoutines();
    Play(coins);
}

void WarmupPuzzleResultDlgView::Close() {
    StopAllRoutines();
    countdown.Stop();
    Hide();
}

void WarmupPuzzleResultDlgView::StopCountdown() {
    // The countdown may not have started yet; this flag keeps OfferGift from starting it
    // afterwards.
    isOffering = false;
    countdown.Stop();
    // A fade still running would bring the panel back after its alpha is set to 0.
    expiresInPanel.KillTweens();
    expiresInPanel.SetAlpha(0);
}

Routine WarmupPuzzleResultDlgView::Play(int coins) {
    co_await Seconds(0.3);
    Show();
    co_await Seconds(0.25);
    if (coins > 0) co_await CountCoins(coins);
    co_await OfferGift();
    co_await Wiggle();
}

Routine WarmupPuzzleResultDlgView::CountCoins(int coins) {
    co_await Seconds(0.5);
    co_await coin.Tween().Scale(1, 0.7f).Ease(Ease::OutBack);
    co_await coinsAmountText.Tween().Fade(1, 0.5f);
    co_await counter.UpdateText(coins);
    co_await Seconds(0.5);
    // Not awaited, so the text fades while the coin shrinks.
    coinsAmountText.Tween().Fade(0, 0.5f);
    co_await coin.Tween().Scale(0, 0.5f).Ease(Ease::InCubic);
}

Routine WarmupPuzzleResultDlgView::OfferGift() {
    gift.SetActive(true);
    for (const Node& part : {chest, Node(showVideoButton)}) {
        part.SetScale(0);
        part.Tween().Scale(1, 0.7f).Ease(Ease::OutBack);
    }
    closeButton.SetEnabled(true);
    closeButton.Tween().Fade(1, 0.7f);

    expiresInPanel.SetText(OfferCountdown::Text(OFFER_SECONDS));
    expiresInPanel.SetOffset({0, 40});
    expiresInPanel.Tween().Offset({}, 0.5f).Ease(Ease::OutSine).Delay(0.1f);
    expiresInPanel.Tween().Fade(1, 0.5f).Delay(0.1f);
    co_await Seconds(1);
    // A quick player is watching the video already.
    if (isOffering) countdown.Start(OFFER_SECONDS);
}

Routine WarmupPuzzleResultDlgView::Wiggle() {
    while (true) {
        // Eight steps of 0.05 + 0.09 seconds make a wiggle of about 1.12 seconds, followed by the
        // rest of 1.5.
        for (const float degrees : WIGGLE_DEGREES) {
            co_await chest.Tween().Rotate(degrees, WIGGLE_TURN_SECONDS);
            co_await Seconds(WIGGLE_INTERVAL_SECONDS);
        }
        co_await Seconds(1.5);
    }
}

} // namespace Quorvex
