/*
 * Carries a gift dialog from opening to closing, with the view type and the OnOpen and OnFill
 * hooks as the points of variation. Opening hands the current balances to the view, and the reward
 * follows by signal into gift, on which collecting and closing depend. Collect claims it at the
 * backend, waits for the view's animation and then finishes. Hiding clears gift and stops the
 * routines.
 */
#pragma once

#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/backend/IVLBackendService.h"
#include "contracts/economy/RewardSequence.h"
#include "contracts/economy/RewardSignals.h"
#include "contracts/economy/UpdatePlayerInventorySignal.h"
#include "contracts/lobby/LobbyCardSignals.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/navigation/ScreenMediator.h"
#include "contracts/settings/INotificationsModel.h"
#include "widgets/OnTap.h"

namespace Quorvex {

/// Collects an inbox message through a GiftView. The gift dialogs share their signals, so each acts only while open.
template <class V, NavigatorViewId Id>
class GiftMediator : public ScreenMediator<V, Id> {
public:
    void OnRegister() override {
        this->Listen(updateRewardDlgViewSignal, [this](const RewardDlgVO& reward) {
            if (!this->view.IsOpen()) return;
            gift = reward;
            OnFill();
        });
        this->Listen(claimFailedSignal, [this] {
            // Close dereferences gift, so a failure that arrives before any reward is ignored.
            if (this->view.IsOpen() && gift) Close(false);
        });
        OnTap(*this, this->view.collectButton, [this] { Collect(); });
    }

protected:
    virtual void OnOpen() { analytics->Event(AnalyticsEventId::welcome_popup_shown); }
    virtual void OnFill() { this->view.ShowRewards(*gift); }

    void Finish(bool videoWatched) {
        audio->Play(Sound::SFX_REWARD_UNLOCKED);
        Close(videoWatched);
    }

    Inject<IPlayerModel> player;
    Inject<IAnalyticsService> analytics;
    Inject<IAudioService> audio;
    std::optional<RewardDlgVO> gift;

private:
    void OnShow() override {
        // A repeated showing must not take the balances afresh, enable the buttons during a claim
        // or report the opening twice.
        if (this->view.IsOpen()) return;
        this->view.Open(player->coins, player->gems);
        OnOpen();
    }

    void OnHide() override {
        if (!this->view.IsOpen()) return;
        gift.reset();
        // A Collect still waiting for the backend or the animation must not go on once gift is
        // empty.
        this->StopAllRoutines();
        this->view.Hide();
        analytics->Event(AnalyticsEventId::welcome_popup_interaction);
    }

    Routine Collect() {
        if (!gift) co_return;
        // Blocks a second claim while the first is pending. A failure enables the buttons again
        // for another try; after success they stay off until the next Open.
        this->view.EnableButtons(false);
        if (co_await backendService->InBoxOpCollect(gift->msgId.value_or("")) != BackendResult::SUCCESS) {
            this->view.EnableButtons(true);
            co_return;
        }
        co_await this->view.PlayCollected();
        // Sent only after the animation, when the view has finished counting the balances up.
        balancesShownSignal->Dispatch(player->GetPlayerInventory());
        Finish(false);
    }

    void Close(bool showDoubled) {
        // Copied first, because ESCAPE can lead to OnHide, which resets gift while the reward and
        // its closing signal are still needed below. Callers must make sure that gift is set.
        const RewardDlgVO closed = *gift;
        notificationsModel->UnregisterNotifications("league");
        notificationsModel->RegisterDailyRewardNotification();
        this->Navigate(NavigatorEvent::ESCAPE);
        if (showDoubled)
            rewardSequence.Show(closed, true);
        else if (closed.onCloseSignal)
            closed.onCloseSignal->Dispatch();
        updatePlayerInventorySignal->Dispatch(player->GetPlayerInventory());
        loadCareerCardSignal->Dispatch();
    }

    Inject<UpdateRewardDlgViewSignal> updateRewardDlgViewSignal;
    Inject<DailyRewardClaimFailedSignal> claimFailedSignal;
    Inject<UpdatePlayerInventorySignal> updatePlayerInventorySignal;
    Inject<BalancesShownSignal> balancesShownSignal;
    Inject<LoadCareerCardSignal> loadCareerCardSignal;
    Inject<IVLBackendService> backendService;
    Inject<INotificationsModel> notificationsModel;
    RewardSequence rewardSequence;
};

} // namespace Quorvex
