#pragma once

#include "backend-client/Veltria.h"
#include "contracts/backend/IVLBackendService.h"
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

    /// The last upload failed, so the next save must send the record even if it has not changed.
    bool isUnsent = false;

private:
    VeltriaSDK::PlayerDataModel* PlayerData() const;

    Inject<VeltriaSDK::Veltria> veltria;
    Inject<IVLBackendService> backendService;
};

} // namespace Quorvex::CPU
