#include "features/framework/navigator/Navigator.h"

#include "core/Log.h"

#include <algorithm>
#include <ranges>

namespace Quorvex {

void Navigator::HandleEvent(NavigatorEvent event) {
    const bool backKey = event == NavigatorEvent::BACK_KEY;
    if (backKey) event = NavigatorEvent::ESCAPE;
    if (event == model->ignoreEvent) return;

    const NS state = model->currentState;
    hooks->OnEvent(state);
    const Transition* row = FindTransition(state, event);
    if (!row) return Unhandled(state, event, backKey);

    Do(row->also, state);
    if (!row->next) return;
    // Not `state`: the effect may have navigated already.
    model->previousState = model->currentState;
    model->currentState = *row->next;
    Render();
}

void Navigator::Render() {
    const StateInfo& info = InfoOf(model->currentState);
    if (info.presentation == Presentation::Nothing) return;

    hooks->OnRender(info.state);
    if (info.view == NavigatorViewId::LOBBY) model->history.clear();
    model->history.push_back(model->CurrentViewId());

    if (info.presentation == Presentation::Screen && TrimStack(info.view)) return;
    // A dialog that comes back once the one over it has hidden itself is still in the stack.
    if (model->CurrentViewId() != info.view) model->viewStack.push_back(info.view);
    showViewSignal->Dispatch(info.view);
}

// `IGNORE` is meant for no state (it is sent on a pause), the device's back key may be pressed where it leads nowhere,
// a screen may be asked for while it shows, a row may hold only at times, and a state may drop an event by design
// (`Ignores`). Any other event without a row, whether other states have rows for it or none has, is a control wired to
// nothing: an on-screen Close or Back as much as any other.
void Navigator::Unhandled(NS state, NavigatorEvent event, bool backKey) {
    bool meant = false, showsThis = false, atTimes = false;
    for (const auto& [from, rows] : Transitions()) {
        for (const Transition& row : rows) {
            if (row.event != event) continue;
            meant = true;
            showsThis |= row.next == state && event != NavigatorEvent::ESCAPE;
            atTimes |= from == state;
        }
    }
    const auto message = fmt::format("Navigator: {} has no row in state {}{}", ToString(event), ToString(state),
                                     meant ? "" : " nor in any other");
    if (showsThis || atTimes || backKey || event == NavigatorEvent::IGNORE) return Log::Info("{}", message);
    Log::Fault(message);
}

const Transition* Navigator::FindTransition(NS state, NavigatorEvent event) {
    const std::vector<Transition>& rows = Transitions().at(state);
    const auto fit = std::ranges::find_if(rows, [&](const Transition& row) {
        return row.event == event && (!row.origin || row.origin == Origin(rows)) && Holds(row.when);
    });
    return fit == rows.end() ? nullptr : &*fit;
}

NavigatorViewId Navigator::Origin(const std::vector<Transition>& rows) const {
    for (auto entry = model->history.rbegin(); entry != model->history.rend(); ++entry) {
        if (std::ranges::any_of(rows, [&](const Transition& row) { return row.origin == *entry; })) return *entry;
    }
    return NavigatorViewId::NONE;
}

bool Navigator::Holds(When condition) {
    switch (condition) {
    case When::Always: return true;
    case When::AfterOnlineGame: return std::ranges::count(model->history, NavigatorViewId::MULTIPLAYER) > 0;
    default: return hooks->Holds(condition);
    }
}

void Navigator::Do(Also effect, NS state) {
    switch (effect) {
    case Also::Nothing: return;
    case Also::HideOwnView: return HideOwnView(InfoOf(state).view);
    case Also::ShowCPU: return navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_CPU);
    case Also::ShowMultiplayer: return navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_MULTIPLAYER);
    default: return hooks->Do(effect);
    }
}

// The dialog leaves the stack before its mediators hear of it, so that they see what stays shown.
void Navigator::HideOwnView(NavigatorViewId id) {
    std::vector<NavigatorViewId>& stack = model->viewStack;
    if (const auto last = std::ranges::find(stack.rbegin(), stack.rend(), id); last != stack.rend())
        stack.erase(std::next(last).base());
    hideViewSignal->Dispatch(id);
}

// Hides the views above `id`, top first, or all of them when it is not in the stack. Tells whether it is.
bool Navigator::TrimStack(NavigatorViewId id) {
    std::vector<NavigatorViewId>& stack = model->viewStack;
    // A mediator may navigate while it hides, so walk a copy.
    const std::vector<NavigatorViewId> topFirst(stack.rbegin(), stack.rend());
    const auto found = std::ranges::find(topFirst, id);
    for (auto above = topFirst.begin(); above != found; ++above) {
        hideViewSignal->Dispatch(*above);
    }
    stack.assign(topFirst.rbegin(), std::make_reverse_iterator(found));
    return found != topFirst.end();
}

} // namespace Quorvex
