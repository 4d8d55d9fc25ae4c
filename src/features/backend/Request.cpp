/*
 * Implements the two ends of a request, where whichever callback comes first answers the promise
 * and a later one changes nothing.
 */
#include "features/backend/Request.h"

#include "backend-client/json/Records.h"
#include "core/Log.h"
#include "wire/Calls.h"

namespace Quorvex {

VeltriaSDK::Failure Request::OnFailure(std::function<void()> beforeAnswer) const {
    // The callback holds a copy of the request, since the original is usually a local that is gone
    // when the reply comes.
    return owner.Guard([request = *this, beforeAnswer](const VeltriaSDK::ErrorModel& error) {
        Log::Error("<--OnRequestFailure-->");
        if (request.promise.IsAnswered()) return;
        if (beforeAnswer) beforeAnswer();
        const bool isBanned = error.errorCode == Quorvex::Wire::ErrorCode::AccountBanned;
        request.promise.Dispatch(isBanned ? BackendResult::CANCELED : request.errorCode);
    });
}

void Request::Succeed(const std::function<bool()>& apply) const {
    if (promise.IsAnswered()) return;
    bool isApplied = false;
    try {
        // A MalformedJson thrown by the handler leaves isApplied false, so the caller gets the
        // error code instead of waiting forever.
        isApplied = apply();
    } catch (const VeltriaSDK::MalformedJson& error) {
        // Some replies carry further JSON as text, which only the handler reads.
        Log::Error("Unusable reply: {}", error.what());
    }
    promise.Dispatch(isApplied ? BackendResult::SUCCESS : errorCode);
}

} // namespace Quorvex
