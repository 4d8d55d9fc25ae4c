/*
 * Collects a request's answers in two lists a test can inspect. The callbacks hold this, so the
 * object must stay in place until the request has answered.
 */
#pragma once

#include "backend-client/api/Callbacks.h"

namespace VeltriaSDK {

/// Records what a request's two callbacks receive.
template <class T>
struct Outcome {
    Success<T> OnSuccess() {
        return [this](const T& value) { values.push_back(value); };
    }
    Failure OnFailure() {
        return [this](const ErrorModel& error) { errors.push_back(error); };
    }
    std::size_t Answers() const { return values.size() + errors.size(); }

    std::vector<T> values;
    std::vector<ErrorModel> errors;
};

} // namespace VeltriaSDK
