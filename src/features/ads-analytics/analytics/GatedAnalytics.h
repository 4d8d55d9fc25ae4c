#pragma once

#include "contracts/analytics/AnalyticsVocabulary.h"
#include "contracts/analytics/ErrorEventSignal.h"
#include "contracts/app/ModelSignals.h"
#include "core/Injector.h"
#include "core/Routine.h"
#include "platform/analytics/AnalyticsSdks.h"
#include "platform/storage/ILocalDataService.h"

namespace Quorvex {

/// A gain or a loss of a currency.
struct ResourceEventType {
    ResourceFlowType flowType = ResourceFlowType::Undefined;
    std::string currency;
    std::int64_t amount = 0;
    std::string itemType;
    std::string itemId;
};

/// The two back ends that need the player's consent. Until it is given their events wait, also across restarts.
class GatedAnalytics : public Owner {
public:
    void Init();
    void ProcessCachedEvents();

    void TrackDesignEvent(const std::string& name);
    void TrackValueEvent(const std::string& name, float value);
    void TrackResourceEvent(const ResourceEventType& event);

private:
    Routine StartAppAnalytics();
    void Track(const std::string& eventType, const std::string& eventStr);
    void Send(const std::string& eventType, const std::string& eventStr);
    void SendToAppPlatform(std::string name, const Json& parameters);
    void OnErrorEvent(ErrorEventSeverity severity, const std::string& message);
    void LoadFromDisk();
    void SaveToDisk();

    Inject<IGameAnalyticsSdk> gameAnalytics;
    Inject<IAppAnalyticsSdk> appAnalytics;
    Inject<ILocalDataService> localDataService;
    Inject<ModelsSaveToDiskSignal> modelsSaveToDiskSignal;
    Inject<ErrorEventSignal> errorEventSignal;
    Promise<> appAnalyticsReady;
    /// The JSON text of each event, oldest first.
    std::vector<std::string> cachedEvents;
};

} // namespace Quorvex
