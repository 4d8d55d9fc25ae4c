/*
 * Shows how far the player's reward points have come towards the number required, as a bar and a
 * percentage. The mediator keeps no numbers of its own: each showing and each of two signals leads
 * to Refresh, which reads both values from the player's model.
 */
#include "contracts/economy/RewardSignals.h"
#include "contracts/economy/StoreSignals.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/navigation/ScreenMediator.h"
#include "platform/scene/Context.h"
#include "widgets/DialogView.h"
#include "widgets/OnTap.h"

#include <cmath>

namespace Quorvex {
namespace {

/// The progress towards the next reward for ad points.
class EarnRewardsView : public DialogView {
public:
    void SetupRewardBar(float points, float required) const {
        // With nothing required the bar is empty, instead of the result of a division by zero. For
        // 1 point of 8 the ratio is 0.125, and 12.5 is shown as 12%.
        const float ratio = required > 0 ? points / required : 0;
        rewardBar.SetFill(ratio);
        percentage.SetText(fmt::format("{}%", std::lrint(ratio * 100))); // Halves go to the even neighbour.
    }

    Button closeButton{this, "closeButton"};

private:
    Node rewardBar{this, "rewardBar"};
    Label percentage{this, "percentage"};
};

struct EarnRewardsMediator : ScreenMediator<EarnRewardsView, NavigatorViewId::EARN_REWARDS_DLG> {
    Inject<IPlayerModel> playerModel;
    Inject<StoreAvailableSignal> storeAvailableSignal;
    Inject<UpdatePlayerRewardsPointsSignal> updatePointsSignal;

    void OnRegister() override {
        OnTap(*this, view.closeButton, [this] { Navigate(NavigatorEvent::ESCAPE); });
        // The points are in the player's model, which each showing reads.
        ListenWhileShown(storeAvailableSignal, [this] { Refresh(); });
        ListenWhileShown(updatePointsSignal, [this] { Refresh(); });
    }

    void OnShow() override {
        // Comes before Show, so that the dialog does not appear with the progress of its last
        // showing.
        Refresh();
        view.Show();
    }

    // The signals' values are not used, so the model has to be up to date before they are
    // dispatched.
    void Refresh() { view.SetupRewardBar(playerModel->rewardCurrentPoints, playerModel->rewardPointsRequired); }
};

} // namespace

void BindEarnRewards(Context& context) {
    context.AddViewOnDemand<EarnRewardsView, EarnRewardsMediator>(Layer::Dialogs);
}

} // namespace Quorvex
