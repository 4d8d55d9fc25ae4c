/*
 * Ties a view's life to its layout node. A view either spawns its layout under the parent left in
 * `order`, or joins `parts` of the view that contains it. ViewDeleter retires a view with its
 * parts first and leaves the freeing to the active context.
 */
#include "platform/scene/View.h"

#include "core/Log.h"
#include "platform/scene/Context.h"

namespace Quorvex {

// The layout name is copied because Load empties `order` before it spawns.
View::View() : View(std::string(order.layout)) {}

View::View(const std::string& layout) : Node(Load(layout)), ownsLayout(true) {
    WatchVisibility();
}

View::View(View* parent, std::string_view name) : Node(parent, name), whole(parent) {
    whole->parts.push_back(this);
    WatchVisibility();
}

View::~View() {
    if (whole) std::erase(whole->parts, this);
    for (auto* part : parts)
        part->whole = nullptr;
    visibilityWatch.CancelAll();
    CancelAll();
    if (ownsLayout) Destroy();
}

Node View::Load(const std::string& layout) {
    const Node parent = std::exchange(order, {}).parent;
    if (!parent) throw std::logic_error("A view with a layout of its own is made with MakeView or AddView");
    return parent.Spawn(layout);
}

void View::WatchVisibility() {
    wasShown = IsShown();
    visibilityWatch.Listen(Event("visibleChanged"), [this] {
        // The signal may come without a net change, which must not repeat the hooks.
        if (std::exchange(wasShown, IsShown()) == IsShown()) return;
        if (wasShown) {
            OnEnable();
        } else {
            StopAllRoutines();
            OnDisable();
        }
        shownChanged.Dispatch(wasShown);
    });
}

void View::Retire() {
    for (auto* part : parts)
        part->Retire();
    if (mediator) {
        // A throwing mediator must not stop the rest of the clean-up.
        Log::Catching([&] { mediator->OnRemove(); });
        mediator->CancelAll();
    }
    visibilityWatch.CancelAll();
    CancelAll();
    if (ownsLayout) Destroy();
}

void ViewDeleter::operator()(View* view) const {
    std::unique_ptr<View> retired(view);
    retired->Retire();
    // With no active context, the view is freed on return.
    if (auto* context = Context::Active()) context->retired.push_back(std::move(retired));
}

} // namespace Quorvex
