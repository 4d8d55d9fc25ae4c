/*
 * Implements both analytics interfaces with empty bodies, so the code under test can report freely
 * while nothing is stored or sent. One object can stand behind either interface, as the struct
 * derives from both.
 */
#pragma once

#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/analytics/IGameModesAnalyticsService.h"

#include <map>

namespace Quorvex {

/// Analytics that report nothing. A test overrides the calls that it cares about.
struct QuietAnalytics : IAnalyticsService, IGameModesAnalyticsService {
    using Text = const std::string&;

    void Init() override {}
    void ProcessCachedEvents() override {}
    // An override of one `ScreenVisit` or `Event` in a derived test hides the other overloads from
    // calls through the test's own type; calls through the interface still reach them.
    void ScreenVisit(AnalyticsScreen) override {}
    void ScreenVisit(AnalyticsScreen, bool) override {}
    void ScreenVisit(AnalyticsScreen, bool, bool) override {}
    void Event(AnalyticsEventId) override {}
    void Event(Text, Text) override {}
    void Event(Text, AnalyticsParameter, const AnalyticsValue&) override {}
    void DesignEvent(AnalyticsEventId, const std::vector<std::string>&) override {}
    void ResourceEvent(ResourceFlowType, Text, std::int64_t, Text, Text) override {}
    void ValueEvent(AnalyticsEventId, float) override {}
    void ValueEvent(AnalyticsEventId, Text, float) override {}
    void LevelComplete(int) override {}
    void LevelFail(int) override {}

    void ProcessTimeSpent(float, const MatchInfo*) override {}
    void ProcessGameCount(const MatchInfo*) override {}
    void LogTimeSpent() override {}
    void LogInstallDayData() override {}
};

} // namespace Quorvex
