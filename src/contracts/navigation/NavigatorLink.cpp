/*
 * Connects a mediator to the navigator's signals, which name a view by id and reach the listeners
 * of other views too, so each handler is wrapped to run for its own id only.
 */
#include "contracts/navigation/NavigatorLink.h"

namespace Quorvex {
namespace {

auto OnlyFor(NavigatorViewId id, std::function<void()> handler) {
    return [id, handler = std::move(handler)](NavigatorViewId named) {
        if (named == id) handler();
    };
}

} // namespace

void NavigatorLink::Attach(Owner& owner, NavigatorViewId id, std::function<void()> onShow,
                           std::function<void()> onHide) {
    showViewSignal->attachedViews.insert(id);
    owner.Listen(showViewSignal, OnlyFor(id, std::move(onShow)));
    owner.Listen(hideViewSignal, OnlyFor(id, std::move(onHide)));
}

void NavigatorLink::Navigate(NavigatorEvent event) const {
    navigatorEventSignal->Dispatch(event);
}

bool NavigatorLink::IsCurrent(NavigatorViewId id) const {
    // An empty stack counts as NONE, so no real view is current then.
    return model->CurrentViewId() == id;
}

} // namespace Quorvex
