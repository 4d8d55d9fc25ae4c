#pragma once

#include "backend-client/api/Callbacks.h"
#include "contracts/backend/BackendResult.h"
#include "core/Promise.h"

namespace Quorvex {

/// Turns the two callbacks of one call to the client library into one answer. The first callback to come decides, and
/// neither does anything once the owner is gone.
///
///     const Request request(*this, BackendResult::INBOX_OP_FAILED);
///     veltria->Game.GetInbox(request.OnSuccess([this](const auto& reply) { Fill(reply); }), request.OnFailure());
///     return request.promise;
class Request {
public:
    Request(Owner& owner, BackendResult errorCode) : owner(owner), errorCode(errorCode) {}

    /// `apply` brings the models up to date before anybody hears of the result. It may return false to say that the
    /// reply is a refusal, which answers the error code.
    template <class Apply>
    auto OnSuccess(Apply apply) const {
        return owner.Guard([request = *this, apply](const auto& reply) {
            request.Succeed([&] {
                if constexpr (std::is_void_v<decltype(apply(reply))>) {
                    apply(reply);
                    return true;
                } else {
                    return apply(reply);
                }
            });
        });
    }

    auto OnSuccess() const {
        return OnSuccess([](const auto&) {});
    }

    /// Answers the error code, or CANCELED for a banned account; `beforeAnswer` runs first.
    VeltriaSDK::Failure OnFailure(std::function<void()> beforeAnswer = {}) const;

    const Promise<BackendResult> promise;

private:
    void Succeed(const std::function<bool()>& apply) const;

    Owner& owner;
    const BackendResult errorCode;
};

} // namespace Quorvex
