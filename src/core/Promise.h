#pragma once

#include "core/Coroutine.h"

#include <optional>

namespace Quorvex {

/// An answer that comes later, or never. Copies share it.
///
/// Wait for it with `Then`, or with `co_await` in a routine. A member function of an `Owner` that returns a promise
/// may itself be a coroutine, and answers with `co_return`.
template <class... Values>
class Promise {
public:
    static Promise Resolved(Values... values) {
        Promise promise;
        promise.Dispatch(std::move(values)...);
        return promise;
    }

    /// Gives the answer. Only the first one counts.
    void Dispatch(Values... values) const {
        const auto kept = state;
        if (kept->answer) return;
        kept->answer.emplace(values...);
        kept->answered.Dispatch(std::move(values)...);
    }

    bool IsAnswered() const { return state->answer.has_value(); }

    /// Calls the handler with the answer (at once when it is already there), unless the owner is gone by then.
    template <class Handler>
    TaskHandle Then(Owner& owner, Handler handler) const {
        const auto kept = state;
        if (!kept->answer) return owner.ListenOnce(kept->answered, std::move(handler));
        std::unique_ptr<Callback>(owner.MakeCallback<Values...>(nullptr, std::move(handler)))->Call(&*kept->answer);
        return {};
    }

    /// Yields nothing, the one value, or a tuple of the values.
    auto operator co_await() const { return Awaiter{state}; }

private:
    struct State {
        std::optional<std::tuple<Values...>> answer;
        Signal<Values...> answered;
    };

    struct Awaiter {
        std::shared_ptr<State> state;
        Owner listener{};

        bool await_ready() const { return state->answer.has_value(); }
        template <class Frame>
        void await_suspend(std::coroutine_handle<Frame> frame) {
            const auto task = frame.promise().task;
            listener.ListenOnce(state->answered, [task] { task->Resume(); });
            task->Suspend();
        }
        auto await_resume() const {
            if constexpr (sizeof...(Values) == 1)
                return std::get<0>(*state->answer);
            else if constexpr (sizeof...(Values) > 1)
                return *state->answer;
        }
    };

    std::shared_ptr<State> state = std::make_shared<State>();
};

namespace Detail {

template <class... Values>
struct Answering {
    Promise<Values...> promise;
    void return_value(std::tuple<Values...> values) {
        std::apply([this](Values&... each) { promise.Dispatch(std::move(each)...); }, values);
    }
};

template <class Value>
struct Answering<Value> {
    Promise<Value> promise;
    void return_value(Value value) { promise.Dispatch(std::move(value)); }
};

template <>
struct Answering<> {
    Promise<> promise;
    void return_void() { promise.Dispatch(); }
};

template <class... Values>
struct PromiseFrame : CoroutineFrame, Answering<Values...> {
    explicit PromiseFrame(Owner& owner, auto&...) : CoroutineFrame(owner) {}

    Promise<Values...> get_return_object() {
        Attach(std::coroutine_handle<PromiseFrame>::from_promise(*this));
        return this->promise;
    }
};

} // namespace Detail

} // namespace Quorvex

template <class... Values, class... Parameters>
struct std::coroutine_traits<Quorvex::Promise<Values...>, Parameters...>
    : Quorvex::Detail::CoroutineTraits<Quorvex::Detail::PromiseFrame<Values...>, Parameters...> {};
