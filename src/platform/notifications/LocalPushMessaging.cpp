/*
 * Imitates a push service in memory: Start hands out a random token and releases the deliveries
 * that wait for it.
 */
#include "platform/notifications/LocalPushMessaging.h"

#include "core/Random.h"

namespace Quorvex {

Promise<bool> LocalPushMessaging::CheckDependencies() {
    co_await NextFrame();
    co_return dependenciesAvailable;
}

void LocalPushMessaging::Start() {
    Delay(0, [this] { tokenReceived.Dispatch(Random::UniqueId()); });
    started.Dispatch();
}

Routine LocalPushMessaging::Deliver(PushMessage message) {
    // A message handed over before Start is held here.
    co_await started;
    co_await NextFrame();
    messageReceived.Dispatch(message);
}

} // namespace Quorvex
