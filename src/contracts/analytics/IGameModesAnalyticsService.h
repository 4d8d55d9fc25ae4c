#pragma once

namespace Quorvex {

struct MatchInfo;

/// Keeps and reports time and games per game mode. A null match is a game against the computer.
class IGameModesAnalyticsService {
public:
    virtual ~IGameModesAnalyticsService() = default;

    virtual void ProcessTimeSpent(float seconds, const MatchInfo* matchInfo) = 0;
    virtual void ProcessGameCount(const MatchInfo* matchInfo) = 0;
    virtual void LogTimeSpent() = 0;
    virtual void LogInstallDayData() = 0;
};

} // namespace Quorvex
