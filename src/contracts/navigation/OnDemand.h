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

namespace Detail {
template <class>
struct MemberOf;
template <class Member, class Class>
struct MemberOf<Member Class::*> {
    using Type = Class;
};
} // namespace Detail

/// Lets a flow's screen or dialog go once the lobby shows, unless the flow is still under way there, as that member of
/// its model says (a game that waits to be resumed, a match in progress). The next time the flow begins makes it
/// again, its layout begun ahead as for the first.
template <class V, auto underWay>
void ReleaseInLobby(Context& context) {
    using Model = typename Detail::MemberOf<decltype(underWay)>::Type;
    context.ReleaseAt<V>({&WhenShown<NavigatorViewId::LOBBY>},
                         [&context] { return !(context.Get<Model>().*underWay); });
}

} // namespace Quorvex
