/*
 * Reaches the progress record inside the cached player data and keeps a copy of the last upload.
 */
#include "features/cpu/model/ProgressRecord.h"

namespace Quorvex::CPU {

VeltriaSDK::CPUStatsModel* ProgressRecord::Find() const {
    auto* data = PlayerData();
    // Points into the cached data, so callers change the record in place.
    return data && data->challenge && data->challenge->cpuStats ? &*data->challenge->cpuStats : nullptr;
}

void ProgressRecord::Store(VeltriaSDK::CPUStatsModel record) {
    auto* data = PlayerData();
    if (!data) return;
    if (!data->challenge) data->challenge.emplace();
    data->challenge->cpuStats = std::move(record);
}

void ProgressRecord::Upload() {
    const auto* record = Find();
    if (!record) return;
    lastUpload = *record;
    lastUploaderId = playerModel->id;
    // Cleared before the answer arrives; a failure sets it again.
    isUnsent = false;
    backendService->ChallengeOpSaveCpuProgress().Then(*this, [this](BackendResult result) {
        if (result != BackendResult::SUCCESS) isUnsent = true;
    });
}

void ProgressRecord::RestoreUnsent() {
    // Another player's unsent copy is dropped, never stored into this player's data.
    isUnsent = isUnsent && lastUploaderId == playerModel->id;
    if (isUnsent) Store(lastUpload);
}

VeltriaSDK::PlayerDataModel* ProgressRecord::PlayerData() const {
    auto& player = veltria->TitleContext.player;
    return player && player->playerData ? &*player->playerData : nullptr;
}

} // namespace Quorvex::CPU
