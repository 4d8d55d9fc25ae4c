#pragma once

#include "core/Owner.h"

namespace Quorvex {

/// The shared once-a-second tick of countdowns and tournaments. It does not make up for seconds lost in a stall, so
/// subscribers read the time from a clock.
class ISchedulerService {
public:
    virtual ~ISchedulerService() = default;

    /// Starts the tick afresh: earlier subscribers are dropped.
    virtual void Init() = 0;

    template <class Handler>
    TaskHandle Subscribe(Owner& owner, Handler handler) {
        return owner.Listen(callbackSignal, std::move(handler));
    }

    void UnSubscribe(Owner& owner) { owner.Unlisten(callbackSignal); }
    template <class Class, class Method>
    void UnSubscribe(Owner& owner, Method Class::* method) {
        owner.Unlisten(callbackSignal, method);
    }

protected:
    Signal<> callbackSignal;
};

} // namespace Quorvex
