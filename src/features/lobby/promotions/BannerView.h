#pragma once

#include "platform/scene/View.h"

namespace Quorvex {

/// A promotion banner, made from the layout that is named after its key.
struct BannerView : View {
    explicit BannerView(const std::string& layout) : View(layout) {}

    Button button{*this};
};

} // namespace Quorvex
