#pragma once

#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/analytics/IGameModesAnalyticsService.h"
#include "contracts/launch/ILaunchManager.h"
#include "contracts/launch/LaunchServices.h"
#include "contracts/models/ILeaguesModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "core/Injector.h"
#include "utils/IServerClock.h"

namespace Quorvex {

/// What a reception reports: who the player is, where they stand, the day that has ended and how long the start took.
class ReceptionAnalytics {
public:
    void IdentifyPlayer();
    /// Also begins a new day in the preferences when the last launch was a day or more ago.
    void ReportLaunch(bool isResume);

private:
    void ReportStanding();
    void CloseDay();
    void ReportLoadTime();

    Inject<IAnalyticsService> analyticsService;
    Inject<IGameModesAnalyticsService> gameModesAnalyticsService;
    Inject<IProductAnalytics> productAnalytics;
    Inject<ILaunchManager> launchManager;
    Inject<IServerClock> serverClock;
    Inject<IPlayerModel> playerModel;
    Inject<IPreferencesModel> preferencesModel;
    Inject<ILeaguesModel> leaguesModel;
};

} // namespace Quorvex
