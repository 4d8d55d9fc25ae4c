#pragma once

#include "backend-client/Veltria.h"
#include "contracts/backend/IVLBackendService.h"
#include "contracts/models/IPlayerModel.h"
#include "core/Injector.h"

namespace Quorvex::CPU {

/// The player's progress against the computer, as it lies in the cached player data and travels to the backend.
class ProgressRecord : public Owner {
public:
    /// Null until the first save.
    VeltriaSDK::CPUStatsModel* Find() const;
    /// Does nothing while nobody is signed in.
    void Store(VeltriaSDK::CPUStatsModel record);
    void Upload();
    /// A reconnection replaces the cached player data with the backend's, which lacks what could not be uploaded.
    void RestoreUnsent();

    /// The last upload failed, so the next save must send the record even if it has not changed.
    bool isUnsent = false;

private:
    VeltriaSDK::PlayerDataModel* PlayerData() const;

    VeltriaSDK::CPUStatsModel lastUpload;
    std::string lastUploaderId;

    Inject<IPlayerModel> playerModel;
    Inject<VeltriaSDK::Veltria> veltria;
    Inject<IVLBackendService> backendService;
};

} // namespace Quorvex::CPU
