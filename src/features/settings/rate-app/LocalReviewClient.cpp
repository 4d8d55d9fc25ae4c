#include "features/settings/rate-app/LocalReviewClient.h"

#include "core/Random.h"
#include "core/Routine.h"
#include "platform/net/Reachability.h"
#include "widgets/OnTap.h"

namespace Quorvex {

LocalReviewClient::~LocalReviewClient() {
    if (prompt) prompt.Destroy();
}

Promise<std::optional<std::string>> LocalReviewClient::RequestReviewInfo() {
    co_await NextFrame();
    if (failsRequest || !Reachability::IsReachable()) co_return std::nullopt;
    co_return Random::UniqueId();
}

Promise<bool> LocalReviewClient::LaunchReviewFlow(std::string /*reviewInfo*/) {
    co_await NextFrame();
    if (failsFlow || prompt) co_return false;

    prompt = Node::Of(Layer::System).Spawn("ReviewPrompt");
    const Promise<> dismissed;
    OnTap(*this, Button(prompt.Find("closeReviewButton")), [dismissed] { dismissed.Dispatch(); });
    OnTap(*this, Button(prompt.Find("submitReviewButton")), [this, dismissed] {
        submittedStars = prompt.GetInt("stars");
        dismissed.Dispatch();
    });
    co_await dismissed;
    std::exchange(prompt, {}).Destroy();
    co_return true;
}

} // namespace Quorvex
