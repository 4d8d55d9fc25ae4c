/*
 * Reports who the player is and how the launch went. Each reported launch sends the league and
 * processor architecture, then closes the previous day if the date has moved on since the saved
 * launch, and finally sends the load time unless the app was merely resumed. The saved launch time
 * links one launch to the next.
 */
#include "features/backend/reception/ReceptionAnalytics.h"

#include "contracts/launch/LaunchPrefs.h"
#include "core/Clock.h"
#include "features/backend/records/LeagueNames.h"
#include "platform/device/EngineInfo.h"
#include "utils/TimeUtil.h"

#include <algorithm>

namespace Quorvex {
namespace {

constexpr int LIFECYCLE_DAYS[] = {1, 7, 14, 30};

// Limits are inclusive and must stay in ascending order, as the first match wins: 5 seconds falls
// in the first band, 5.1 in the second, and 46 passes them all.
AnalyticsEventId LoadTimeBand(float seconds) {
    constexpr std::pair<float, AnalyticsEventId> BANDS[] = {
        {5, AnalyticsEventId::load_time_0_to_5},    {10, AnalyticsEventId::load_time_5_to_10},
        {15, AnalyticsEventId::load_time_10_to_15}, {20, AnalyticsEventId::load_time_15_to_20},
        {30, AnalyticsEventId::load_time_20_to_30}, {45, AnalyticsEventId::load_time_30_to_45},
    };
    for (const auto& [limit, band] : BANDS) {
        if (seconds <= limit) return band;
    }
    return AnalyticsEventId::load_time_greater_than_45;
}

} // namespace

void ReceptionAnalytics::IdentifyPlayer() {
    productAnalytics->Identify(playerModel->id);
    productAnalytics->SetPeopleProperty("$tag", playerModel->tag);
    productAnalytics->SetPeopleProperty("$playerId", playerModel->id);
    productAnalytics->SetPeopleProperty("$name", playerModel->name);
}

void ReceptionAnalytics::ReportLaunch(bool isResume) {
    ReportStanding();

    // Kept in local time, as the churn reminder and the saved preferences expect.
    const DateTime now = TimeUtil::ToDateTime(serverClock->currentTimestamp()).ToLocalTime();
    // Compares with the previous launch, so it must run before the saved time is overwritten;
    // otherwise the difference would be nil and no day would ever close.
    if (TimeUtil::GetDaysDifference(now, preferencesModel->lastLaunchTime) > 0) CloseDay();
    preferencesModel->lastLaunchTime = now;

    if (!isResume) ReportLoadTime();
}

void ReceptionAnalytics::ReportStanding() {
    const std::string league = LeagueNameForAnalytics(leaguesModel->GetCurrentLeagueInfo().name);
    analyticsService->Event(AnalyticsEventId::current_league, AnalyticsParameter::context, league);
    analyticsService->Event(AnalyticsEventId::target_architecture,
                            EngineInfo::Is64Bit() ? AnalyticsContext::ARM64 : AnalyticsContext::ARM);

    // Counts days since the account was created. Only the listed days send the event: 7 gives
    // "D7", while 8 gives nothing.
    const int day = TimeUtil::GetDaysDifference(TimeUtil::ToDateTime(serverClock->currentTimestamp()),
                                                TimeUtil::ToDateTime(playerModel->creationDate));
    if (std::ranges::count(LIFECYCLE_DAYS, day) > 0)
        analyticsService->DesignEvent(AnalyticsEventId::league_lifecycle, {"D" + std::to_string(day), league});
}

void ReceptionAnalytics::CloseDay() {
    gameModesAnalyticsService->LogTimeSpent();
    gameModesAnalyticsService->LogInstallDayData();
    analyticsService->Event(AnalyticsEventId::items_owned, AnalyticsParameter::gems, playerModel->gems);
    analyticsService->Event(AnalyticsEventId::items_owned, AnalyticsParameter::coins, playerModel->coins);
    // The daily preferences are reset last, after the day's reports have been sent.
    preferencesModel->ResetDailyPrefers();
}

void ReceptionAnalytics::ReportLoadTime() {
    // Measured on the unscaled clock from the time the launch manager noted, which is why a
    // resumed app is left out.
    const auto seconds = static_cast<float>(Clock::UnscaledTime() - launchManager->timeAtLaunch);
    const int launches = LaunchPrefs::LaunchCounter();
    analyticsService->ValueEvent(launches < 2 ? AnalyticsEventId::load_time_first_session : AnalyticsEventId::load_time,
                                 seconds);
    analyticsService->Event(LoadTimeBand(seconds),
                            launches == 1 ? AnalyticsContext::first_session : AnalyticsContext::regular_session);
}

} // namespace Quorvex
