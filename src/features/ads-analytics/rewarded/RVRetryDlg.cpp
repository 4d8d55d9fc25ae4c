/*
 * Lets the player retry the balloon's rewarded ad or give up. Both buttons leave the dialog first;
 * retrying then asks for the ad again, while closing reports the reward flow as completed.
 */
#include "contracts/ads/AdSignals.h"
#include "contracts/economy/RewardSignals.h"
#include "contracts/navigation/OnDemand.h"
#include "contracts/navigation/ScreenMediator.h"
#include "core/Routine.h"
#include "platform/scene/Context.h"
#include "widgets/DialogView.h"
#include "widgets/OnTap.h"

namespace Quorvex {
namespace {

/// Offers a second try when the hot-air balloon's ad failed.
struct RVRetryDlgView : DialogView {
    Button closeBtn{this, "closeButton"};
    Button retryBtn{this, "retryBtn"};
};

struct RVRetryDlgMediator : ScreenMediator<RVRetryDlgView, NavigatorViewId::RV_RETRY_DLG> {
    Inject<ShowRewardedAdSignal> showRewardedAdSignal;
    Inject<FloatingBalloonRewardFlowCompletedSignal> flowCompletedSignal;

    void OnRegister() override {
        OnTap(*this, view.retryBtn, &RVRetryDlgMediator::OnRetry);
        OnTap(*this, view.closeBtn, &RVRetryDlgMediator::OnClose);
    }

    void OnRetry() {
        Navigate(NavigatorEvent::ESCAPE);
        // Completion is not reported here, since the flow goes on with the new ad.
        showRewardedAdSignal->Dispatch(AdPlacements::Rewarded_hot_air_balloon);
    }

    Routine OnClose() {
        Navigate(NavigatorEvent::ESCAPE);
        // Completion is held back to the end of the frame, so its listeners run after the request
        // to leave the dialog, not in the middle of the tap.
        co_await EndOfFrame();
        flowCompletedSignal->Dispatch();
    }
};

} // namespace

void BindRVRetryDlg(Context& context) {
    context.AddViewOnDemand<RVRetryDlgView, RVRetryDlgMediator>(Layer::Dialogs);
}

} // namespace Quorvex
