/*
 * Requests about games against the computer go to the server, and the local models are credited or
 * updated only once a reply has its status set. Saving progress, ending the onboarding and ending
 * the puzzle share Send, which takes the server call and the step to run on acceptance. Opening a
 * game stands apart, because it resends pending reports first and needs a game id in the reply.
 */
#include "features/backend/operations/ComputerGameOperations.h"

#include "features/backend/Request.h"

#include "core/Log.h"

namespace Quorvex {

using VeltriaSDK::GameModule;

Promise<BackendResult> ComputerGameOperations::StartCpuGame(int level, bool isPlayerWhite) {
    // Cleared before the first wait, so that neither a failed request nor the time until the reply
    // leaves the previous game's id in place.
    cpuGameModel->serverGameId.reset();
    // The server opens a game in place of the last, whose grant it would then refuse.
    co_await pendingReports->Resend();
    const Request request(*this, BackendResult::TOURNAMENTS_OP_FAILED);
    const auto apply = [this, level](const VeltriaSDK::ChallengeOpResult& reply) {
        if (!reply.status || !reply.challengeId) {
            Log::Warning("The server has not opened a computer game at level {}", level);
            return false;
        }
        cpuGameModel->serverGameId = reply.challengeId;
        return true;
    };
    veltria->Game.StartCpuGame(request.OnSuccess(apply), request.OnFailure(), level, isPlayerWhite ? "white" : "black");
    co_return co_await request.promise;
}

Promise<BackendResult> ComputerGameOperations::SaveCpuProgress() {
    return Send(&GameModule::SaveCpuProgress, [] {});
}

Promise<BackendResult> ComputerGameOperations::EndOnboarding() {
    return Send(&GameModule::EndOnboarding, [this] {
        playerModel->isOnboardingCompleted = true;
        Credit(onboardingModel->coinsReward, onboardingModel->gemsReward, "new_player", "onboarding");
    });
}

Promise<BackendResult> ComputerGameOperations::EndPuzzle() {
    return Send(&GameModule::EndPuzzle,
                [this] { Credit(settingsModel->puzzleCompletedCoinsReward, 0, "puzzle", "puzzle_completed"); });
}

Promise<BackendResult> ComputerGameOperations::Send(Call call, std::function<void()> onAccepted) {
    const Request request(*this, BackendResult::TOURNAMENTS_OP_FAILED);
    // The reply arrives after Send has returned, so onAccepted is captured by copy. It is skipped
    // when the server refuses, and then nothing is credited.
    const auto apply = [onAccepted](const VeltriaSDK::ChallengeOpResult& reply) {
        if (reply.status) onAccepted();
        return reply.status;
    };
    (veltria->Game.*call)(request.OnSuccess(apply), request.OnFailure());
    return request.promise;
}

void ComputerGameOperations::Credit(int coins, int gems, const std::string& itemType, const std::string& itemId) {
    // The balances are raised before the signal, which therefore carries the new totals. A reward
    // without gems, such as the puzzle's, reports coins alone.
    playerModel->coins += coins;
    playerModel->gems += gems;
    updatePlayerInventorySignal->Dispatch(playerModel->GetPlayerInventory());
    if (gems > 0) analyticsService->ResourceEvent(ResourceFlowType::Source, "gems", gems, itemType, itemId);
    analyticsService->ResourceEvent(ResourceFlowType::Source, "coins", coins, itemType, itemId);
}

} // namespace Quorvex
