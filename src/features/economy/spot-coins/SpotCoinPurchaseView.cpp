/*
 * Fills the coin offer's two layouts. The adView flag tells them apart: each Show method sets it,
 * and ShowNoVideo reads it to choose the tooltip.
 */
#include "features/economy/spot-coins/SpotCoinPurchaseView.h"

#include "utils/FormatUtil.h"

namespace Quorvex {

void SpotCoinPurchaseView::ShowPacks(std::span<const StoreItemPtr> offered, std::span<const StoreItemPtr> others,
                                     bool offerVideo) {
    Set("adView", false);
    Set("hasMore", !others.empty());
    Set("offersFreeCoins", offerVideo);
    lessOffers.Fill(offered);
    moreOffers.Fill(others);
    // Folds the other packs away again, in case the player left them open at an earlier offer.
    SetupLayout(false);
}

void SpotCoinPurchaseView::ShowVideoOffer(const StoreItem& pack, bool consentGiven, int payout) {
    Set("adView", true);
    Set("consentGiven", consentGiven);
    videoPayout.SetText(FormatUtil::WithThousandsSeparators(payout));
    buyCoinsButton.SetText(FormatUtil::WithThousandsSeparators(pack.currency4Payout));
    buyCoinsButton.Set("price", std::to_string(pack.currency3Cost));
}

void SpotCoinPurchaseView::ShowNoVideo() {
    (GetBool("adView") ? watchAdTooltip : freeCoinsTooltip).Show();
}

void SpotCoinPurchaseView::EnableVideoButtons(bool enable) const {
    // Both are switched together, so the caller need not know which variant is on screen.
    freeCoinsButton.SetEnabled(enable);
    watchAdButton.SetEnabled(enable);
}

} // namespace Quorvex
