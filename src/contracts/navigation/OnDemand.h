#pragma once

#include "contracts/launch/LaunchPrefs.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "core/Routine.h"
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

/// A moment for `Context::PrepareAt`, or a wake: a while after each of the navigator's showings of that view, so that
/// what it begins or makes leaves that view's own first frames alone, such as the lobby's as it comes to take taps.
template <NavigatorViewId id, int milliseconds = 500>
void AWhileAfterShown(Context& context, Owner& owner, std::function<void()> make) {
    owner.Precede(context.Get<NavigatorShowViewSignal>(), [&owner, make = std::move(make)](NavigatorViewId view) {
        if (view == id) owner.Delay(milliseconds / 1000.0, make);
    });
}

namespace Detail {
inline Routine AfterFrames(Owner& /*owner*/, double seconds, std::function<void()> make) {
    co_await Seconds(seconds);
    // However slowly the frames come, the view has shown, been uncovered and taken taps by then.
    for (int frame = 0; frame < 3; ++frame)
        co_await NextFrame();
    make();
}
} // namespace Detail

/// The same as `AWhileAfterShown`, and also a few frames after: for what is made after the lobby takes taps, before
/// a swipe may bring it in sight.
template <NavigatorViewId id, int milliseconds>
void AWhileAndFramesAfterShown(Context& context, Owner& owner, std::function<void()> make) {
    owner.Precede(context.Get<NavigatorShowViewSignal>(), [&owner, make = std::move(make)](NavigatorViewId view) {
        if (view == id) Detail::AfterFrames(owner, milliseconds / 1000.0, make);
    });
}

/// A wake as the first launch's lobby shows, before its first frame: for the lobby's cards that lie beyond the edges at
/// a later start, whereas the first launch's lobby opens on the computer's card.
inline void BeforeFirstLaunchLobby(Context& context, Owner& owner, std::function<void()> make) {
    owner.Precede(context.Get<NavigatorShowViewSignal>(), [make = std::move(make)](NavigatorViewId shown) {
        if (shown == NavigatorViewId::LOBBY && LaunchPrefs::LaunchCounter() == 1) make();
    });
}

} // namespace Quorvex
