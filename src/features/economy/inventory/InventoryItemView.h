#pragma once

#include "features/economy/catalogue/SpecialItems.h"
#include "widgets/Controls.h"

namespace Quorvex {

/// One special item with its count, which the player raises with gems or videos.
class InventoryItemView : public View {
public:
    void Setup(StoreItemPtr item);
    void ShowCount(int count) const { countText.SetText(std::to_string(count)); }
    /// Lets a "+1" float up from the count.
    void PlayAnimation() const;

    StoreItemPtr storeItem;
    Signal<> itemChanged;
    Button buyButton{this, "buyButton"};
    Button watchAdButton{this, "watchAdButton"};
    Tooltip toolTip{this, "noVideoTooltip"};
    VideoPointsBar bar{this, "videoPoints"};

private:
    Image icon{this, "itemIcon"};
    Label title{this, "itemTitle"};
    Label description{this, "itemDescription"};
    Label countText{this, "itemCount"};
    Node addedCount{this, "addedCount"};
};

} // namespace Quorvex
