/*
 * Shows a reward from the inbox and collects it on a tap. The mediator keeps the RewardDlgVO that
 * came last by signal, the view draws it, and Collect sends its message id to the backend. Only a
 * successful collection closes the dialog and fires the reward's closing signal, on which the
 * sender can go on.
 */
#include "contracts/backend/IVLBackendService.h"
#include "contracts/economy/RewardDlgSignals.h"
#include "contracts/models/IInboxModel.h"
#include "contracts/navigation/ScreenMediator.h"
#include "platform/scene/Context.h"
#include "utils/FormatUtil.h"
#include "widgets/DialogView.h"
#include "widgets/OnTap.h"
#include "widgets/rewards/RewardEffects.h"

namespace Quorvex {
namespace {

/// The plain dialog of a league's daily reward, a promotion or a tournament's prize.
class RewardDlgView : public DialogView {
public:
    void ShowReward(const RewardDlgVO& reward) {
        const bool isPrize = reward.type == InboxMessageType::REWARD_TOURNAMENT_END;
        const bool isPromotion = reward.type == InboxMessageType::REWARD_LEAGUE_PROMOTION;
        Set("title", Tr("LobbyPopupsTable", isPrize       ? "championshipResultsTitle"
                                            : isPromotion ? "leaguePromotionMessage"
                                                          : "dailyRewardTitle"));
        // A picture sent with the reward wins; otherwise a promotion gets the trophy and both
        // other kinds the gift.
        picture.SetPicture(reward.chestImage ? reward.chestImage : Picture(isPromotion ? "Trophy" : "Gift"));
        slots.Clear();
        for (const auto& item : reward.items)
            slots.Add(item.shortCode, FormatUtil::WithThousandsSeparators(item.quantity));
        // Collect leaves the button off after a success, so the next reward has to turn it on
        // again.
        collectButton.SetEnabled(true);
    }

    Button collectButton{this, "collectButton"};

private:
    Image picture{this, "rewardPicture"};
    RewardSlots slots{this, "rewardSlots"};
};

class RewardDlgMediator : public ScreenMediator<RewardDlgView, NavigatorViewId::REWARD_DLG> {
    void OnRegister() override {
        Listen(updateRewardDlgViewSignal, [this](const RewardDlgVO& sent) {
            // While the dialog is closed, an update is dropped and the former reward stays in
            // place.
            if (!view.IsOpen()) return;
            reward = sent;
            view.ShowReward(reward);
        });
        OnTap(*this, view.collectButton, [this] { Collect(); });
    }

    Routine Collect() {
        // Off during the request, so that a second tap cannot collect the same message again.
        view.collectButton.SetEnabled(false);
        if (co_await backendService->InBoxOpCollect(reward.msgId.value_or("")) != BackendResult::SUCCESS) {
            view.collectButton.SetEnabled(true);
            co_return;
        }
        // The player may have moved on during the wait, and ESCAPE would then act on another view.
        if (IsCurrent()) Navigate(NavigatorEvent::ESCAPE);
        // Fired even if the dialog is no longer current, since the sender may be waiting for it.
        // The local copy stays valid if a listener causes reward to be overwritten.
        if (const auto closeSignal = reward.onCloseSignal) closeSignal->Dispatch();
    }

    Inject<UpdateRewardDlgViewSignal> updateRewardDlgViewSignal;
    Inject<IVLBackendService> backendService;
    RewardDlgVO reward;
};

} // namespace

void BindRewardDlg(Context& context) {
    context.AddViewOnDemand<RewardDlgView, RewardDlgMediator>(Layer::Dialogs,
                                                              {&Context::WakeOn<UpdateRewardDlgViewSignal>});
}

} // namespace Quorvex
