/*
 * The operations declared here answer asynchronously with a BackendResult, and their effects land
 * in the injected models. Send carries the plain requests, and Credit books the rewards that
 * follow from them.
 */
#pragma once

#include "backend-client/Veltria.h"
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/backend/BackendResult.h"
#include "contracts/cpu/ICPUGameModel.h"
#include "contracts/cpu/IOnboardingModel.h"
#include "contracts/economy/UpdatePlayerInventorySignal.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/ISettingsModel.h"
#include "core/Injector.h"
#include "core/Promise.h"
#include "features/backend/operations/PendingReports.h"

namespace Quorvex {

/// Opens the games against the computer and saves their progress, and collects the rewards of the first game and
/// the puzzle.
class ComputerGameOperations : public Owner {
public:
    Promise<BackendResult> StartCpuGame(int level, bool isPlayerWhite);
    Promise<BackendResult> SaveCpuProgress();
    Promise<BackendResult> EndOnboarding();
    Promise<BackendResult> EndPuzzle();

private:
    using Call = void (VeltriaSDK::GameModule::*)(VeltriaSDK::Success<VeltriaSDK::ChallengeOpResult>,
                                                  VeltriaSDK::Failure);

    // onAccepted runs only for a reply whose status is set, and may run long after the call, so it
    // must not capture locals by reference.
    Promise<BackendResult> Send(Call call, std::function<void()> onAccepted);
    // Changes the local balances and reports them, without a request to the game server.
    void Credit(int coins, int gems, const std::string& itemType, const std::string& itemId);

    Inject<VeltriaSDK::Veltria> veltria;
    Inject<IPlayerModel> playerModel;
    Inject<ISettingsModel> settingsModel;
    Inject<IOnboardingModel> onboardingModel;
    // Its serverGameId is empty from the start of StartCpuGame until the server has opened the
    // game.
    Inject<CPU::ICPUGameModel> cpuGameModel;
    Inject<IAnalyticsService> analyticsService;
    Inject<UpdatePlayerInventorySignal> updatePlayerInventorySignal;
    Inject<PendingReports> pendingReports;
};

} // namespace Quorvex
