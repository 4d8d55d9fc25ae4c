#include "contracts/ads/AdSignals.h"
#include "contracts/economy/RewardSignals.h"
#include "contracts/navigation/OnDemand.h"
#include "contracts/navigation/ScreenMediator.h"
#include "core/Routine.h"
#include "platform/scene/Context.h"
#include "widgets/DialogView.h"

namespace Quorvex {
namespace {

/// Offers a second try when the hot-air balloon's ad failed.
class RVRetryDlgView : public DialogView {
    Button closeBtn{this, "closeButton"};
    Button retryBtn{this, "retryBtn"};

public:
    Signal<>& closeSignal = closeBtn.clicked;
    Signal<>& retrySignal = retryBtn.clicked;
};

struct RVRetryDlgMediator : ScreenMediator<RVRetryDlgView> {
    Inject<ShowRewardedAdSignal> showRewardedAdSignal;
    Inject<FloatingBalloonRewardFlowCompletedSignal> flowCompletedSignal;

    RVRetryDlgMediator() : ScreenMediator(NavigatorViewId::RV_RETRY_DLG) {}

    void OnRegister() override {
        Listen(view.retrySignal, &RVRetryDlgMediator::OnRetry);
        Listen(view.closeSignal, &RVRetryDlgMediator::OnClose);
    }

    void OnRetry() {
        Navigate(NavigatorEvent::ESCAPE);
        showRewardedAdSignal->Dispatch(AdPlacements::Rewarded_hot_air_balloon);
    }

    Routine OnClose() {
        Navigate(NavigatorEvent::ESCAPE);
        co_await EndOfFrame();
        flowCompletedSignal->Dispatch();
    }
};

} // namespace

void BindRVRetryDlg(Context& context) {
    context.AddViewOnDemand<RVRetryDlgView, RVRetryDlgMediator>(Layer::Dialogs,
                                                                {&WhenShown<NavigatorViewId::RV_RETRY_DLG>});
}

} // namespace Quorvex
