#pragma once

#include "features/economy/catalogue/TileGrid.h"
#include "features/economy/shop/ShopCoinItemView.h"
#include "widgets/Controls.h"
#include "widgets/DialogView.h"

namespace Quorvex {

/// Offers coins to a player who cannot cover a bet: packs, or a video beside one small pack.
class SpotCoinPurchaseView : public DialogView {
public:
    /// The other packs are behind "show all".
    void ShowPacks(std::span<const StoreItemPtr> offered, std::span<const StoreItemPtr> others, bool offerVideo);
    /// Without consent the coins are collected with no video.
    void ShowVideoOffer(const StoreItem& pack, bool consentGiven, int payout);
    void SetupLayout(bool showMore) const { Set("showMore", showMore); }
    void EnableVideoButtons(bool enable) const;
    /// In place of whichever video button the dialog shows.
    void ShowNoVideo();

    Button closeButton{this, "closeButton"};
    Button showMoreButton{this, "showMoreButton"};
    Button showLessButton{this, "showLessButton"};
    Button freeCoinsButton{this, "freeCoinsButton"};
    Button watchAdButton{this, "watchAdButton"};
    Button buyCoinsButton{this, "buyCoinsButton"};

private:
    Tooltip freeCoinsTooltip{this, "freeCoinsTooltip"};
    Tooltip watchAdTooltip{this, "watchAdTooltip"};
    TileGrid<ShopCoinItemView> lessOffers{this, "lessOffers"};
    TileGrid<ShopCoinItemView> moreOffers{this, "moreOffers"};
    Label videoPayout{this, "videoPayout"};
};

} // namespace Quorvex
