#pragma once

#include "contracts/analytics/AnalyticsEventId.h"
#include "contracts/app/ABTest.h"
#include "contracts/launch/ILaunchManager.h"
#include "contracts/launch/LaunchServices.h"
#include "contracts/settings/ILocalNotificationsService.h"
#include "core/Injector.h"
#include "core/Routine.h"
#include "platform/storage/ILocalDataService.h"

namespace Quorvex {

/// Counts the launch, asks for consent and starts analytics, ads and notifications, each once in the process.
class LaunchManager : public ILaunchManager, public Owner {
public:
    void HandleLaunch();
    Routine Init();
    void RequestGDPR(bool preConditions) override;
    void AcceptConsent();
    /// A banned account plays nothing, so nothing is asked of it: the consent screen goes, and does not come again.
    void DropConsent();
    void LogAnalytic(AnalyticsEventId id);

    /// The consent screen is wanted, or no longer.
    Signal<> consentRequested;
    Signal<> consentDropped;

private:
    void ShowConsentScreen();
    void OnRemoteConfigsUpdated();

    bool analyticsInitialised = false;
    bool isRequestWaiting = false;
    bool isConsentDropped = false;

    Inject<ABTest> abTest;
    Inject<ILocalDataService> localDataService;
    Inject<IGameAnalytics> gameAnalytics;
    Inject<IProductAnalytics> productAnalytics;
    Inject<IAdsManager> adsManager;
    Inject<INotificationsHelper> notificationsHelper;
    Inject<ILocalNotificationsService> localNotifications;
};

} // namespace Quorvex
