#pragma once

#include "contracts/economy/RewardDlgSignals.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "core/Injector.h"

#include <functional>

namespace Quorvex {

/// Shows a reward that has been granted in the full-screen dialog. A member of whoever grants it.
class RewardSequence : Owner {
public:
    /// `onCompleted` runs when the dialog has closed.
    void Show(const RewardDlgV2VO& rewards, std::function<void()> onCompleted = {}) {
        if (onCompleted) ListenOnce(completedSignal, std::move(onCompleted));
        navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_REWARD_DLG_V2);
        updateViewSignal->Dispatch(rewards);
    }

    /// The rewards of an inbox message, whose close signal follows.
    void Show(const RewardDlgVO& message, bool videoWatched) {
        Show(RewardDlgV2VO::From(message, videoWatched), [closed = message.onCloseSignal] {
            if (closed) closed->Dispatch();
        });
    }

private:
    Inject<NavigatorEventSignal> navigatorEventSignal;
    Inject<UpdateRewardDlgV2ViewSignal> updateViewSignal;
    Inject<RewardsFullScreenSequenceCompletedSignal> completedSignal;
};

} // namespace Quorvex
