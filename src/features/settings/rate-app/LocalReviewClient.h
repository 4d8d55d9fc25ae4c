#pragma once

#include "core/Owner.h"
#include "core/Routine.h"
#include "platform/device/IReviewClient.h"
#include "platform/scene/Node.h"

namespace Quorvex {

/// Stands in for an app store: asks for stars in a small dialog, and tells nobody.
class LocalReviewClient : public IReviewClient, public Owner {
public:
    ~LocalReviewClient() override;

    Promise<std::optional<std::string>> RequestReviewInfo() override;
    Promise<bool> LaunchReviewFlow(std::string reviewInfo) override;

    // For tests
    bool failsRequest = false;
    bool failsFlow = false;
    std::optional<int> submittedStars;

private:
    Routine DismissLater(Promise<> dismissed);

    Node prompt;
};

} // namespace Quorvex
