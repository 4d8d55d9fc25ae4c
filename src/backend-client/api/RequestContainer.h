#pragma once

#include "backend-client/api/Callbacks.h"
#include "backend-client/api/Session.h"
#include "core/Routine.h"

#include <variant>

namespace VeltriaSDK {

struct VeltriaEvents;

/// A kind of request: where it goes and how its reply is treated.
struct Call {
    const char* type;               ///< The request's name in the log.
    const char* account = nullptr;  ///< The account call, or
    const char* function = nullptr; ///< the server-side function.
    bool logged = true;
    bool traced = true; ///< Its SEND and RECEIVE lines are written.
    bool retried = true;
    bool cancellable = true;
    bool recorded = false; ///< In the player's event stream.
    bool signIn = false;   ///< A banned account is not tried again.
    bool guarded = false;  ///< An error in the success callback becomes a failure.

    /// Answered at once, without log lines, retries or cancellation.
    constexpr Call Direct() const {
        Call call = *this;
        call.logged = call.retried = call.cancellable = false;
        return call;
    }
};

/// The life of every request: its id, its log lines, its retries, its cancellation and its one callback.
class RequestContainer : public Quorvex::Owner {
public:
    RequestContainer(Session& session, VeltriaEvents& events) : session(session), events(events) {}

    /// `read` turns the call's result into the success value, or throws MalformedJson.
    template <class T>
    void Send(const Call& call, const Json& body, Success<T> success, Failure failure,
              std::type_identity_t<std::function<T(const Json&)>> read = FromJson<T>) {
        const auto reader = [success, read](const Json& result) {
            const auto value = std::make_shared<const T>(read(result));
            Outcome outcome;
            if constexpr (std::is_same_v<T, bool>) outcome.logText = *value ? "True" : "False";
            if (success) outcome.deliver = [success, value] { success(*value); };
            return outcome;
        };
        Start(call, body, reader, std::move(failure));
    }

    /// Drops the replies of the cancellable requests now under way.
    void CancelAllRequests() { ++cancellations; }

private:
    struct Outcome {
        OptionalText logText; ///< Stands in the log in place of the result.
        std::function<void()> deliver;
    };
    using Reader = std::function<Outcome(const Json& result)>;
    struct Request;

    void Start(const Call& call, const Json& body, Reader read, Failure failure);
    Quorvex::Routine Run(std::shared_ptr<Request> request);
    Quorvex::Promise<Quorvex::HttpResponse> Transmit(Request& request);
    static std::variant<Outcome, ErrorModel> Read(const Request& request, const Json& result);
    /// `described` is the result as its log lines show it.
    void Deliver(const Request& request, const Outcome& outcome, std::string_view described);
    void Fail(const Request& request, const ErrorModel& error);

    Session& session;
    VeltriaEvents& events;
    int cancellations = 0;
};

/// The parameter of a server-side function: {"data": attributes}.
Json FunctionParameter(const Json& attributes);

/// The reader of a request whose success value is simply true.
inline bool Done(const Json&) {
    return true;
}

/// The reader of a request whose success value is one member of the result.
template <class T>
auto ResultMember(const char* key) {
    return [key](const Json& result) {
        auto member = MemberOf<std::optional<T>>(result, key);
        if (!member) throw MalformedJson(std::string("expected ") + key);
        return *std::move(member);
    };
}

/// The reader of a request whose missing result is zero, false or empty.
template <class T>
T ResultOrDefault(const Json& result) {
    return FromJson<std::optional<T>>(result).value_or(T{});
}

} // namespace VeltriaSDK
