#pragma once

#include "core/Routine.h"
#include "platform/notifications/IPushMessagingSdk.h"

namespace Quorvex {

/// Push messaging without a carrier: its messages are those handed to `Deliver`.
class LocalPushMessaging : public IPushMessagingSdk, public Owner {
public:
    Promise<bool> CheckDependencies() override;
    void Start() override;

    /// The message arrives on a later frame, and not before `Start`.
    Routine Deliver(PushMessage message);

    bool dependenciesAvailable = true;

private:
    Promise<> started;
};

} // namespace Quorvex
