#pragma once

#include "contracts/navigation/NavigatorSignals.h"
#include "platform/scene/Context.h"

namespace Quorvex {

/// A wake for `Context::AddViewOnDemand`: the navigator's first showing of that view.
template <NavigatorViewId id>
void WhenShown(Context& context, Owner& owner, std::function<void()> make) {
    auto& shown = context.Get<NavigatorShowViewSignal>();
    shown.attachedViews.insert(id);
    owner.Precede(shown, [make = std::move(make)](NavigatorViewId view) {
        if (view == id) make();
    });
}

} // namespace Quorvex
