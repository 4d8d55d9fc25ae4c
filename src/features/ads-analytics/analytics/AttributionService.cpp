/*
 * Counts consecutive days of play and forms attribution events. Init reports the launch and, at
 * most once per day, updates the stored streak; both tracking methods end in one dispatch of
 * `eventFormed`.
 */
#include "features/ads-analytics/analytics/AttributionService.h"

#include "utils/TimeUtil.h"

#include <fmt/format.h>

namespace Quorvex {
namespace {

constexpr int FIRST_REPORTED_STREAK = 2;
constexpr int LAST_REPORTED_STREAK = 6;
/// Past the reported range: only a player's first streak is of interest.
constexpr int BROKEN_STREAK = 10;

} // namespace

void AttributionService::Init() {
    TrackRichEvent(ToString(AnalyticsEventId::launch));

    const DateTime now = TimeUtil::ToDateTime(serverClock->currentTimestamp());
    const int days = TimeUtil::GetDaysDifference(now, preferencesModel->attributionLastLaunchTime);
    // A second launch on the same day stops here, so the streak and the stored time stay as they
    // were.
    if (days < 1) return;

    preferencesModel->attributionLastLaunchTime = now;
    int& streak = preferencesModel->continousPlayCount;
    streak = days == 1 ? streak + 1 : BROKEN_STREAK;
    // The name carries the count plus one: a count of 2 gives `_3_days`, and 6 gives `_7_days`.
    if (streak >= FIRST_REPORTED_STREAK && streak <= LAST_REPORTED_STREAK)
        TrackRichEvent(fmt::format("{}_{}_days", ToString(AnalyticsEventId::continuous_play), streak + 1));
}

void AttributionService::TrackRichEvent(const std::string& eventName, const Values& eventValues) {
    eventFormed.Dispatch(eventName, eventValues.empty() ? Values{{"none", ""}} : eventValues);
}

void AttributionService::TrackLimitedEvent(AnalyticsEventId eventName, int currentValue) {
    // Values below 5 pass, then 5, 10, 15 and 20; 7 and 25 form no event.
    if (currentValue < 5 || (currentValue <= 20 && currentValue % 5 == 0))
        TrackRichEvent(fmt::format("{}_{}", ToString(eventName), currentValue));
}

} // namespace Quorvex
