/*
 * Declares the handler for refused reward claims: one public entry sorts the refusal by its error,
 * and private helpers write the corrected values and dispatch the signals.
 */
#pragma once

#include "backend-client/Veltria.h"
#include "contracts/ads/AdSignals.h"
#include "contracts/economy/IRewardsService.h"
#include "contracts/economy/RewardSignals.h"
#include "contracts/economy/UpdatePlayerInventorySignal.h"
#include "contracts/lobby/LobbySignals.h"
#include "contracts/models/IAdsSettingsModel.h"
#include "contracts/models/IInboxModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "core/Injector.h"

namespace Quorvex {

/// A claim is refused when the device's idea of a balance or a timer was wrong; the refusal carries the truth.
class RefusedClaims {
public:
    // Call it only for a refusal that carries an error. Values are overwritten and not added, so
    // handling the same refusal twice leaves the same balances, though the signals go out again.
    void ProcessInvalidReward(const VeltriaSDK::ClaimRewardResult& refusal);

private:
    void CorrectVideoTimer(const VeltriaSDK::ClaimRewardResult& refusal);
    void CorrectDailyReward(const VeltriaSDK::ClaimRewardResult& refusal);
    void CorrectDailyEvent(const VeltriaSDK::PlayerDataEvent& event);
    // Call it after the balances are set, since it sends the inventory as the model holds it at
    // that moment.
    void UpdateInventory();

    Inject<VeltriaSDK::Veltria> veltria;
    Inject<IPlayerModel> playerModel;
    Inject<IInboxModel> inboxModel;
    Inject<IAdsSettingsModel> adsSettingsModel;
    Inject<IRewardsService> rewardsService;
    Inject<UpdatePlayerInventorySignal> updatePlayerInventorySignal;
    Inject<NavigatorEventSignal> navigatorEventSignal;
    Inject<UpdateRVTimerSignal> updateRVTimerSignal;
    Inject<LobbySequenceEndedSignal> lobbySequenceEndedSignal;
    Inject<DailyRewardClaimFailedSignal> dailyRewardClaimFailedSignal;
};

} // namespace Quorvex
