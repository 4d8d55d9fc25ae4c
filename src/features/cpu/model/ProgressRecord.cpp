#include "features/cpu/model/ProgressRecord.h"

namespace Quorvex::CPU {

VeltriaSDK::CPUStatsModel* ProgressRecord::Find() const {
    auto* data = PlayerData();
    return data && data->challenge && data->challenge->cpuStats ? &*data->challenge->cpuStats : nullptr;
}

void ProgressRecord::Store(VeltriaSDK::CPUStatsModel record) {
    auto* data = PlayerData();
    if (!data) return;
    if (!data->challenge) data->challenge.emplace();
    data->challenge->cpuStats = std::move(record);
}

void ProgressRecord::Upload() {
    isUnsent = false;
    backendService->ChallengeOpSaveCpuProgress().Then(*this, [this](BackendResult result) {
        if (result != BackendResult::SUCCESS) isUnsent = true;
    });
}

VeltriaSDK::PlayerDataModel* ProgressRecord::PlayerData() const {
    auto& player = veltria->TitleContext.player;
    return player && player->playerData ? &*player->playerData : nullptr;
}

} // namespace Quorvex::CPU
