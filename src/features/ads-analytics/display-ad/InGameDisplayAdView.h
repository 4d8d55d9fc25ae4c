#pragma once

#include "platform/scene/View.h"

namespace Quorvex {

/// A panel of 3 : 1 that covers the least share of the screen at which a display ad counts as seen.
class InGameDisplayAdView : public View {
public:
    /// In canvas units, for a screen of that size in any unit.
    static Vec2 SizeFor(Vec2 screen);

    void Init() { SetSize(SizeFor(Canvas().Size())); }
};

} // namespace Quorvex
