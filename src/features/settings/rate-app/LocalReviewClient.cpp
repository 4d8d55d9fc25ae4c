#include "features/settings/rate-app/LocalReviewClient.h"

#include "core/Random.h"
#include "core/Routine.h"
#include "platform/Application.h"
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
    for (int stars = 1; stars <= prompt.GetInt("mostStars"); ++stars)
        OnTap(*this, Button(prompt.Find("star" + std::to_string(stars))),
              [this, stars] { prompt.Set("stars", stars); });
    OnTap(*this, Button(prompt.Find("closeReviewButton")), [dismissed] { dismissed.Dispatch(); });
    OnTap(*this, Button(prompt.Find("submitReviewButton")), [this, dismissed] {
        submittedStars = prompt.GetInt("stars");
        dismissed.Dispatch();
    });
    // As a store's sheet does, the back key closes it, and the screens under it never hear that key: it closes
    // only after the key has gone round, while the game still knows the sheet to be up.
    Listen(Application::BackPressed(), [this, dismissed] { DismissLater(dismissed); });
    co_await dismissed;
    Unlisten(Application::BackPressed());
    std::exchange(prompt, {}).Destroy();
    co_return true;
}

Routine LocalReviewClient::DismissLater(Promise<> dismissed) {
    co_await NextFrame();
    dismissed.Dispatch();
}

} // namespace Quorvex
