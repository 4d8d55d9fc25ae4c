/*
 * Connects the promotion dialog to the signal that carries a reward. The message is stored and
 * drawn with the player's current league, and a tap on collect claims it from the backend, leaves
 * the dialog and starts the reward sequence. The stored message is what the update and the collect
 * step share, so an update has to come before a collect.
 */
#include "contracts/backend/IVLBackendService.h"
#include "contracts/economy/RewardSequence.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/ITournamentsModel.h"
#include "contracts/navigation/OnDemand.h"
#include "contracts/navigation/ScreenMediator.h"
#include "features/competition/league-promotion/LeaguePromotionDlgView.h"
#include "platform/scene/Context.h"
#include "widgets/OnTap.h"

namespace Quorvex {
namespace {

class LeaguePromotionDlgMediator
    : public ScreenMediator<LeaguePromotionDlgView, NavigatorViewId::LEAGUE_PROMOTION_DLG> {
public:
    void OnRegister() override {
        Listen(updateViewSignal, &LeaguePromotionDlgMediator::UpdateView);
        OnTap(*this, view.collectButton, &LeaguePromotionDlgMediator::OnCollect);
    }

private:
    void OnShow() override {
        // `Open` conceals every part and plays the reveal from its start, so a show that finds the
        // dialog open leaves it alone.
        if (!view.IsOpen()) view.Open();
    }

    void OnHide() override {
        // The reveal is a chain of waits. Ending it before the hide keeps a later step from
        // bursting particles or enabling collect on a closing dialog.
        view.StopAllRoutines();
        view.Hide();
    }

    void UpdateView(const RewardDlgVO& message) {
        reward = message;
        view.UpdateView(reward, leaguesModel->GetCurrentLeagueInfo(),
                        tournamentsModel->GetLeagueSprites(std::to_string(playerModel->league)));
    }

    void OnCollect() {
        backendService->InBoxOpCollect(reward.msgId.value_or(""));
        Navigate(NavigatorEvent::ESCAPE);
        rewardSequence.Show(reward, false);
    }

    Inject<UpdateLeaguePromotionDlgViewSignal> updateViewSignal;
    Inject<IVLBackendService> backendService;
    Inject<IPlayerModel> playerModel;
    Inject<ILeaguesModel> leaguesModel;
    Inject<ITournamentsModel> tournamentsModel;
    RewardSequence rewardSequence;
    RewardDlgVO reward;
};

} // namespace

void BindLeaguePromotionDlg(Context& context) {
    context.AddViewOnDemand<LeaguePromotionDlgView, LeaguePromotionDlgMediator>(
        Layer::Dialogs, {&Context::WakeOn<UpdateLeaguePromotionDlgViewSignal>});
}

} // namespace Quorvex
