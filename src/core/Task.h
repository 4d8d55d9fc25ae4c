#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

namespace Quorvex {

/// Work that lies in the future and can be called off: a listener, a delayed call, a routine, a tween.
class Task : public std::enable_shared_from_this<Task> {
public:
    /// Tells tasks apart by what they are attached to and by the member function they call.
    struct Key {
        const void* source = nullptr;
        std::array<char, 2 * sizeof(void*)> method{};

        /// A closure has no identity, so its key has no method.
        template <class Handler>
        static Key Of(const void* source, const Handler& handler) {
            Key key{source};
            if constexpr (std::is_member_function_pointer_v<Handler>)
                std::memcpy(key.method.data(), &handler, sizeof(handler));
            return key;
        }
        bool HasMethod() const { return method != Key{}.method; }
        friend bool operator==(const Key&, const Key&) = default;
    };

    virtual ~Task() = default;

    bool IsActive() const { return active; }
    void Cancel() {
        if (std::exchange(active, false)) OnCancel();
    }

    /// Called once a frame for tasks given to `Clock::Schedule`.
    virtual void Tick() {}

    Key key;

protected:
    virtual void OnCancel() {}

private:
    bool active = true;
};

/// Refers to a task without keeping it alive. An empty or stale handle is harmless.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<Task> task) : task(std::move(task)) {}

    bool IsActive() const;
    void Stop() const;

private:
    std::weak_ptr<Task> task;
};

/// A task that calls a handler. The payload is a `std::tuple` of the values that its source carries.
class Callback : public Task {
public:
    virtual void Call(const void* payload) = 0;
};

} // namespace Quorvex
