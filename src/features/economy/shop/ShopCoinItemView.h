#pragma once

#include "contracts/models/StoreItem.h"
#include "platform/scene/View.h"

namespace Quorvex {

/// A coin pack with its price. Its mediator buys it at a tap, wherever the tile is placed.
class ShopCoinItemView : public View {
public:
    void Setup(StoreItemPtr pack);
    void SetupLoading(bool loading) const { Set("loading", loading); }
    void SetAffordable(bool affordable) const { Set("affordable", affordable); }

    StoreItemPtr storeItem;
    Signal<> itemChanged;
    Button thumbnailButton{*this};

private:
    Label titleText{this, "amount"};
    Image icon{this, "packIcon"};
    Label extraSavings{this, "extraSavings"};
};

} // namespace Quorvex
