#include "backend-client/api/RequestContainer.h"

#include "backend-client/DebugLog.h"
#include "backend-client/VeltriaEvents.h"
#include "core/Log.h"
#include "core/Random.h"
#include "core/SharedJson.h"
#include "wire/Calls.h"

#include <nlohmann/json.hpp>

#include <array>
#include <variant>

namespace VeltriaSDK {

using namespace Quorvex;

namespace {

constexpr std::array RetrySchedule = {1, 3, 5}; // seconds; the last one repeats
constexpr std::int64_t RetryWindowMs = 15'000;
/// Every reply is small, so one that is still coming after this long is broken or held back.
constexpr double CallDeadlineSeconds = 10;

/// A call's result, shared rather than copied with the reply of a server in this process.
using SharedResult = std::shared_ptr<const SharedJson>;

std::variant<ErrorModel, SharedResult> OpenEnvelope(const HttpResponse& response) {
    if (response.networkError) return ErrorModel{*response.networkError, Quorvex::Wire::ErrorCode::ConnectionError};
    // A server in this process hands over its result, which need not be read back from a text.
    if (response.result && response.IsSuccess()) return response.result;
    try {
        Json reply = ParseJson(response.body);
        if (!response.IsSuccess()) return FromJson<ErrorModel>(reply);
        if (!reply.is_object()) throw MalformedJson("expected an object");
        return std::make_shared<const SharedJson>(std::move(reply["data"]));
    } catch (const MalformedJson& error) {
        return ErrorModel{fmt::format("Malformed reply with status {}: {}", response.status, error.what()),
                          Quorvex::Wire::ErrorCode::MalformedReply};
    }
}

/// An account call's result has no place for a no, so to its caller that is a failure; but one not worth a retry.
std::optional<ErrorModel> RefusalIn(const Json& result) {
    if (!result.is_object() || result.value("status", Json()) != false) return std::nullopt;
    const Json reason = result.value("error", Json());
    return ErrorModel{reason.is_string() ? reason.get<std::string>() : "", Quorvex::Wire::ErrorCode::NotAllowed};
}

std::string Describe(const ErrorModel& error) {
    return DebugLog::MaskLinks(ToJsonText(error));
}

std::string Describe(const Json& result) {
    return result.is_null() ? "" : DebugLog::MaskCredentials(result);
}

/// What a guarded call writes when reading or handling its reply fails.
void NoteException(const std::exception& error) {
    DebugLog::Msg("Exception Happened", "red");
    DebugLog::Msg(std::string("Exception error ") + error.what(), "red");
}

template <class Callback>
const char* CallbackName(const Callback& callback) {
    return callback ? "Set" : "Not Set";
}

} // namespace

struct RequestContainer::Request {
    Call call;
    Json body;
    Reader read;
    Failure failure;
    std::string playerId;
    std::optional<std::string> sessionTicket;
    std::string requestId = Random::UniqueId();
    std::int64_t createdAt = Clock::UtcMilliseconds();

    std::string TypeName() const { return std::string("VeltriaSDK.API.") + call.type; }

    std::string Path() const {
        return call.account ? std::string(Quorvex::Wire::Path::Account) + call.account
                            : std::string(Quorvex::Wire::Path::Function) + call.function;
    }

    /// Whether this call's log lines are written: not for a call that is not logged, nor where nothing hears them.
    bool Noted() const { return call.logged && DebugLog::Heard(); }

    void Note(std::string_view step, std::string_view details) const {
        if (!Noted()) return;
        DebugLog::VLMsg(fmt::format("{} [{}] {{requestId: {}}}, {}", step, TypeName(), requestId, details));
    }

    void NoteCallback(std::string_view step, const char* callback, std::string_view data) const {
        if (!Noted()) return;
        Note(step, fmt::format("{{callback: {}}}, {{data: {}}} ", callback, data));
    }

    bool MayRetry(const ErrorModel& error) const {
        if (call.signIn && error.errorCode == Quorvex::Wire::ErrorCode::AccountBanned) return false;
        return call.retried && Clock::UtcMilliseconds() <= createdAt + RetryWindowMs;
    }
};

void RequestContainer::Start(const Call& call, const Json& body, Reader read, Failure failure) {
    Run(std::make_shared<Request>(call, body, std::move(read), std::move(failure), session.servicePlayerId));
}

Routine RequestContainer::Run(std::shared_ptr<Request> request) {
    const int cancellationsAtStart = cancellations;
    for (std::size_t retries = 0;; ++retries) {
        const std::int64_t sentAt = Clock::UtcMilliseconds();
        const HttpResponse response = co_await Transmit(*request);
        if (request->call.cancellable && cancellations != cancellationsAtStart) co_return;

        auto reply = OpenEnvelope(response);
        const ErrorModel* error = std::get_if<ErrorModel>(&reply);
        // For the log lines of this reply, which are not written where the call is not logged or nothing hears them.
        std::string data;
        if (request->Noted()) data = error ? Describe(*error) : Describe(std::get<SharedResult>(reply)->value);
        if (request->call.traced && request->Noted())
            request->Note("RECEIVE",
                          fmt::format("{{status: {}}}, {{elapseTime: {}ms}}, {{data: {}}} ",
                                      error ? "FAILURE" : "SUCCESS", Clock::UtcMilliseconds() - sentAt, data));
        if (!error) {
            const Json& result = std::get<SharedResult>(reply)->value;
            if (const auto refusal = request->call.account ? RefusalIn(result) : std::nullopt)
                co_return Fail(*request, *refusal);
            auto read = Read(*request, result);
            if (const auto* outcome = std::get_if<Outcome>(&read)) co_return Deliver(*request, *outcome, data);
            // A reply that parses but cannot be read is as wrong as one that does not parse: it waits as that does.
            reply = std::get<ErrorModel>(std::move(read));
            error = &std::get<ErrorModel>(reply);
        }
        if (!request->MayRetry(*error)) co_return Fail(*request, *error);

        const int wait = RetrySchedule[std::min(retries, RetrySchedule.size() - 1)];
        request->NoteCallback("FAILURE CALLBACK", CallbackName(request->failure), data);
        request->Note(fmt::format("RETRY({} in {}s)", retries + 1, wait), "");
        events.OnCallRetryEvent.Dispatch(request->call.type);
        co_await Seconds(wait);
    }
}

Promise<HttpResponse> RequestContainer::Transmit(Request& request) {
    // A retry follows a new sign-in of the same player, but must never act on another player's account.
    if (request.playerId == session.servicePlayerId) request.sessionTicket = session.sessionTicket;

    HttpHeaders headers = {{"Content-Type", "application/json"}, {Quorvex::Wire::Header::RequestId, request.requestId}};
    if (request.sessionTicket) headers.emplace_back(Quorvex::Wire::Header::SessionTicket, *request.sessionTicket);
    if (request.call.recorded) headers.emplace_back(Quorvex::Wire::Header::RecordEvent, "1");

    if (request.call.traced && request.Noted())
        request.Note("SEND",
                     fmt::format("{{data: {}}} ", Describe({{"call", request.Path()}, {"body", request.body}})));
    return session.transport.Send({.method = "POST",
                                   .url = request.Path(),
                                   .headers = std::move(headers),
                                   .body = DumpJson(request.body),
                                   .maxReplyBytes = Quorvex::Wire::MaxReplyBytes,
                                   .deadlineSeconds = CallDeadlineSeconds});
}

std::variant<RequestContainer::Outcome, ErrorModel> RequestContainer::Read(const Request& request, const Json& result) {
    try {
        return request.read(result);
    } catch (const std::exception& error) {
        if (request.call.guarded) NoteException(error);
        return ErrorModel{std::string("Unusable reply: ") + error.what(), Quorvex::Wire::ErrorCode::MalformedReply};
    }
}

void RequestContainer::Deliver(const Request& request, const Outcome& outcome, std::string_view described) {
    request.NoteCallback("SUCCESS CALLBACK", CallbackName(outcome.deliver),
                         outcome.logText ? std::string_view(*outcome.logText) : described);
    if (!outcome.deliver) return;
    if (!request.call.guarded) return outcome.deliver();
    try {
        outcome.deliver();
    } catch (const std::exception& error) {
        NoteException(error);
        Fail(request, {std::string("Unusable reply: ") + error.what(), Quorvex::Wire::ErrorCode::MalformedReply});
    }
}

void RequestContainer::Fail(const Request& request, const ErrorModel& error) {
    if (request.Noted()) request.NoteCallback("FAILURE CALLBACK", CallbackName(request.failure), Describe(error));
    if (request.failure) request.failure(error);
    if (!request.call.retried && !request.call.logged) return;
    events.OnAnalyticsErrorEvent.Dispatch(Errors::Severity::Info,
                                          fmt::format("[{}] => {}", request.TypeName(), Describe(error)));
}

Json FunctionParameter(const Json& attributes) {
    return {{"data", attributes}};
}

} // namespace VeltriaSDK
