#pragma once

#include "contracts/models/StoreItem.h"
#include "platform/scene/View.h"

namespace Quorvex {

/// The tile of one chess set. Its mediator makes the set active at a tap.
class SkinItemView : public View {
public:
    void Setup(const StoreItemPtr& set);
    void ShowActiveSet(const std::string& activeSkinId) const { Set("active", key == activeSkinId); }

    std::string key;
    Signal<> itemChanged;
    Button button{*this};

private:
    Image icon{this, "setIcon"};
};

} // namespace Quorvex
