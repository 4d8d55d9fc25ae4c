/*
 * Draws the offer to unlock the analysis: the tally of moves, the price or the free tag, and the
 * video button. Showing terms picks one of two ornaments, the wobbling tag for a free analysis or
 * the twinkling sparkle for a paid one. Both loops are started whenever the offer is enabled.
 */
#include "features/multiplayer/analysis/AnalysisOffer.h"

namespace Quorvex::Multiplayer {

void AnalysisOffer::ShowTally(const MatchAnalysis& tally) const {
    Set("blunders", tally.blunders);
    Set("mistakes", tally.mistakes);
    Set("perfect", tally.perfectMoves);
}

// Needs a store item unless the analysis is free, since the price is read from it unchecked.
void AnalysisOffer::ShowTerms(const BuyGameAnalysisVO& offer) {
    freeTag.SetActive(offer.availableForFree);
    sparkle.SetActive(!offer.availableForFree);
    buyButton.Set("price", offer.availableForFree ? "" : std::to_string(offer.storeItem->currency3Cost));
    videoButton.SetActive(offer.showRV);
    if (offer.showRV) videoButton.SetCoolDown(offer.coolDownTime);
}

void AnalysisOffer::ShowWithoutTerms() {
    freeTag.SetActive(false);
    sparkle.SetActive(false);
    buyButton.Set("price", std::string());
    videoButton.Hide();
}

void AnalysisOffer::SetBusy(bool busy) const {
    buyButton.Set("busy", busy);
    videoButton.SetEnabled(!busy);
}

void AnalysisOffer::OnEnable() {
    WobbleFreeTag();
    Twinkle();
}

void AnalysisOffer::OnDisable() {
    freeTag.KillTweens(true);
    sparkle.KillTweens(true);
}

Routine AnalysisOffer::WobbleFreeTag() {
    while (true) {
        co_await freeTag.Tween().PunchRotation(8, 1.3f, 5);
        co_await Seconds(3);
    }
}

Routine AnalysisOffer::Twinkle() {
    while (true) {
        // One twinkle there and back: glow 1 turns to 180 degrees, grows to 1.25 and fades in,
        // then glow 0 returns to 0 degrees, scale 1 and invisible. Only the fade is awaited, as
        // all three tweens last one second.
        for (const float glow : {1, 0}) {
            sparkle.Tween().Rotate(180 * glow, 1);
            sparkle.Tween().Scale(1 + glow / 4, 1);
            co_await sparkle.Tween().Fade(glow, 1);
        }
        co_await Seconds(3);
    }
}

} // namespace Quorvex::Multiplayer
