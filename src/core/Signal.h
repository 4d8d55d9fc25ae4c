#pragma once

#include "core/Task.h"

#include <memory>
#include <tuple>
#include <typeinfo>
#include <vector>

namespace Quorvex {

/// What all signals share, whatever they carry.
class SignalBase {
public:
    SignalBase() = default;
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;
    ~SignalBase() { RemoveAllListeners(); }

    void RemoveAllListeners();

    /// Whether a dispatch now would reach anyone: a listener, a forerunner or a bound command that is still active.
    bool Heard() const;

    /// Whether a dispatch has passed its forerunners: what a view made on demand would have missed.
    bool Sent() const { return sent; }
    /// The signal's class, where the injector made it.
    const std::type_info* Type() const { return type; }
    /// Whether its class is marked `Momentary`, where the injector made it.
    bool IsMomentary() const { return momentary; }

protected:
    void Raise(const void* payload);

private:
    friend class Owner;
    friend class Injector;

    std::vector<std::shared_ptr<Callback>> listeners;
    std::vector<std::shared_ptr<Callback>> onceListeners;
    /// Run before the others, and what they subscribe hears the same dispatch.
    std::vector<std::shared_ptr<Callback>> forerunners;
    std::shared_ptr<Callback> command;
    bool sent = false;
    const std::type_info* type = nullptr;
    bool momentary = false;
};

/// Marks a shared signal whose news means nothing to a view made after it was sent: a step of the navigator, the
/// answer to whoever asked, a request to act at once on what is shown. A mediator made on demand may listen to it
/// without making it one of its wakes (`Context::AddViewOnDemand`).
///
///     struct NavigatorHideViewSignal : Signal<NavigatorViewId>, Momentary {};
struct Momentary {};

/// An event with a payload; subscribe with `Owner::Listen`. A shared signal is one line:
///
///     struct UpdateEloScoresSignal : Signal<EloVO> {};
template <class... Values>
class Signal : public SignalBase {
public:
    using Payload = std::tuple<Values...>;

    /// Runs the forerunners (`Owner::Precede`), then the listeners in the order they subscribed, then the one-shot
    /// listeners, then the bound command. A listener added by a forerunner hears this dispatch; one added later waits
    /// for the next; one removed meanwhile is not called. An exception
    /// ends the dispatch and reaches the caller.
    void Dispatch(Values... values) {
        // A copy, because a handler may replace the state that the values came from.
        const Payload payload(std::move(values)...);
        Raise(&payload);
    }
};

} // namespace Quorvex
