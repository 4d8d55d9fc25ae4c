#pragma once

#include "core/Promise.h"

#include <optional>
#include <string>

namespace Quorvex {

/// The app store's in-app review.
class IReviewClient {
public:
    virtual ~IReviewClient() = default;

    /// The information that allows one prompt; absent when the store cannot be reached.
    virtual Promise<std::optional<std::string>> RequestReviewInfo() = 0;
    /// Answers false for an error. Whether the player rated is never told.
    virtual Promise<bool> LaunchReviewFlow(std::string reviewInfo) = 0;
};

} // namespace Quorvex
