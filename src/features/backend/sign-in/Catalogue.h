#pragma once

#include "backend-client/Veltria.h"
#include "contracts/backend/BackendSignals.h"
#include "core/Injector.h"
#include "features/backend/FirstSessionAnalytics.h"

namespace Quorvex {

/// Fetches the store's catalogue into the client library's shop data, asking again until it comes.
class Catalogue : public Owner {
public:
    void Fetch();

    /// Answered when the first catalogue has arrived; a later one replaces it silently.
    const Promise<> fetched;

private:
    void OnShopSuccess(const VeltriaSDK::ShopModel& shop);
    void OnShopFailure(const VeltriaSDK::ErrorModel& error);

    FirstSessionAnalytics firstSession;
    Inject<VeltriaSDK::Veltria> veltria;
    Inject<BackendErrorSignal> backendErrorSignal;
};

} // namespace Quorvex
