#pragma once

#include "core/Signal.h"

#include <memory>
#include <tuple>
#include <vector>

namespace Quorvex {

template <class T>
class Inject;

/// The base of everything that has callbacks. Its listeners, delayed calls, promise callbacks and routines end when
/// it is destroyed.
///
/// A handler is a closure or a member function of the owner (`&RankMediator::OnClose`), and takes either the whole
/// payload or nothing. A member function listens to a signal at most once, and can be removed by name.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() { CancelAll(); }

    /// `source` is a signal or an injected signal.
    template <class Source, class Handler>
    TaskHandle Listen(Source& source, Handler handler) {
        return Subscribe(SignalOf(source), std::move(handler), false);
    }
    template <class Source, class Handler>
    TaskHandle ListenOnce(Source& source, Handler handler) {
        return Subscribe(SignalOf(source), std::move(handler), true);
    }
    /// Like `Listen`, for a mediator made on demand that needs nothing of what was sent before it: it asks for that
    /// news again, or reads it from a model when its view is shown. Say which at the call: the check of what a view
    /// made late hears lets this pass.
    template <class Source, class Handler>
    TaskHandle ListenFromNow(Source& source, Handler handler) {
        return Subscribe(SignalOf(source), std::move(handler), false, false);
    }
    /// Runs before the other listeners of every dispatch, and what it subscribes hears that same dispatch: for making,
    /// at the last moment, what has to hear a signal.
    template <class Source, class Handler>
    TaskHandle Precede(Source& source, Handler handler) {
        return Forerun(SignalOf(source), std::move(handler));
    }
    template <class Source, class Class, class Method>
    void Unlisten(Source& source, Method Class::* method) {
        CancelKey(Task::Key::Of(static_cast<SignalBase*>(&SignalOf(source)), method));
    }
    /// Removes all of this owner's listeners from the signal.
    template <class Source>
    void Unlisten(Source& source) {
        CancelSource(static_cast<SignalBase*>(&SignalOf(source)));
    }

    /// Calls the handler once after that many unscaled seconds, and never in this frame.
    template <class Handler>
    TaskHandle Delay(double seconds, Handler handler) {
        return AddDelay(seconds, MakeCallback<>(&delaySource, std::move(handler)));
    }
    template <class Class, class Method>
    void CancelDelay(Method Class::* method) {
        CancelKey(Task::Key::Of(&delaySource, method));
    }

    template <class Handler>
    TaskHandle EveryFrame(Handler handler) {
        return AddTicker(MakeCallback<>(&frameSource, std::move(handler)), false);
    }
    /// Fires in the first frame of each whole unscaled second: once, however long the last frame took.
    template <class Handler>
    TaskHandle EverySecond(Handler handler) {
        return AddTicker(MakeCallback<>(&secondSource, std::move(handler)), true);
    }
    /// Ends what `EveryFrame` or `EverySecond` began.
    template <class Class, class Method>
    void StopTicking(Method Class::* method) {
        CancelKey(Task::Key::Of(&frameSource, method));
        CancelKey(Task::Key::Of(&secondSource, method));
    }

    /// Wraps a closure that is handed to others (a `std::function` in a record, say) so that it does nothing once
    /// this owner is gone or `CancelAll` was called.
    template <class Closure>
    auto Guard(Closure closure) {
        return [alive = Lifetime(), closure = std::move(closure)](auto&&... values) mutable {
            if (alive.IsActive()) closure(std::forward<decltype(values)>(values)...);
        };
    }

    void StopAllRoutines() { CancelSource(&routineSource); }
    void CancelAll();
    bool HasPendingWork() const;

    /// Ties a task to this owner's life.
    TaskHandle Own(std::shared_ptr<Task> task);

    template <class... Values, class Handler>
    Callback* MakeCallback(const void* source, Handler handler) {
        auto* callback = new BoundCallback<Handler, Values...>(*this, std::move(handler));
        callback->key = Task::Key::Of(source, callback->handler);
        return callback;
    }

    static constexpr char routineSource = 0;

private:
    template <class Handler, class... Values>
    struct BoundCallback final : Callback {
        BoundCallback(Owner& owner, Handler handler) : owner(owner), handler(std::move(handler)) {}

        void Call(const void* payload) override {
            Apply(*static_cast<const std::tuple<Values...>*>(payload), std::index_sequence_for<Values...>{});
        }
        template <std::size_t... Index>
        void Apply([[maybe_unused]] const std::tuple<Values...>& values, std::index_sequence<Index...>) {
            owner.Invoke(handler, std::get<Index>(values)...);
        }

        Owner& owner;
        Handler handler;
    };

    template <class Closure, class... Values>
    void Invoke(Closure& closure, const Values&... values) {
        if constexpr (requires { closure(values...); })
            closure(values...);
        else
            closure();
    }
    template <class Class, class Method, class... Values>
    void Invoke(Method Class::*& method, const Values&... values) {
        auto& self = static_cast<Class&>(*this);
        if constexpr (requires { (self.*method)(values...); })
            (self.*method)(values...);
        else
            (self.*method)();
    }

    template <class... Values>
    static Signal<Values...>& SignalOf(Signal<Values...>& signal) {
        return signal;
    }
    template <class T>
    static auto& SignalOf(const Inject<T>& injected) {
        return SignalOf(*injected);
    }

    template <class... Values, class Handler>
    TaskHandle Subscribe(Signal<Values...>& signal, Handler handler, bool once, bool checked = true) {
        return AddListener(signal, MakeCallback<Values...>(static_cast<SignalBase*>(&signal), std::move(handler)), once,
                           checked);
    }

    template <class... Values, class Handler>
    TaskHandle Forerun(Signal<Values...>& signal, Handler handler) {
        return AddForerunner(signal, MakeCallback<Values...>(static_cast<SignalBase*>(&signal), std::move(handler)));
    }

    // These take over the callback. It travels as a plain pointer to keep the templates above cheap to compile.
    TaskHandle AddListener(SignalBase& signal, Callback* callback, bool once, bool checked);

public:
    /// Hears every new listener but those of `ListenFromNow` while it is set: the context checks with it what a
    /// mediator made late listens to.
    static inline void (*onListen)(const SignalBase& signal) = nullptr;

private:
    TaskHandle AddForerunner(SignalBase& signal, Callback* callback);
    TaskHandle AddDelay(double seconds, Callback* callback);
    TaskHandle AddTicker(Callback* callback, bool wholeSeconds);

    std::shared_ptr<Task> FindTwin(const Task::Key& key) const;
    void CancelKey(const Task::Key& key);
    void CancelSource(const void* source);
    TaskHandle Lifetime();

    static constexpr char delaySource = 0;
    static constexpr char frameSource = 0;
    static constexpr char secondSource = 0;

    std::vector<std::shared_ptr<Task>> tasks;
    TaskHandle lifetime;
};

} // namespace Quorvex
