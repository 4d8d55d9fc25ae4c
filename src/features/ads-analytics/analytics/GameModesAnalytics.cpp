/*
 * Keeps play time and game counts per game mode in the preferences, and reports them as analytics
 * events. `ModeOf` turns a match into a `Mode`, whose member pointers tell the service which
 * preference fields to change. Counting a game also updates the favourite mode, which the
 * install-day report later takes its snapshot from. A separate command turns match signals into
 * events and shares no state with the service.
 */
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/analytics/IGameModesAnalyticsService.h"
#include "contracts/analytics/MatchAnalyticsSignal.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/models/MatchInfo.h"
#include "core/Command.h"
#include "core/Injector.h"

#include <cmath>

namespace Quorvex {
namespace {

/// Where the statistics of one game mode are kept, and what they are reported as.
struct Mode {
    float Preferences::* seconds;
    int Preferences::* games;
    const char* timeEvent;
    const char* label;
};

constexpr Mode COMPUTER{&Preferences::timeSpentCpuMatch, &Preferences::gameCountCPU, "cpu_match", "cpu"};
constexpr Mode LONG_GAME{&Preferences::timeSpentLongMatch, &Preferences::gameCountLong, "classic_match", "48_hr"};
constexpr Mode ONE_MIN{&Preferences::timeSpent1mMatch, &Preferences::gameCount1m, "1m_match", "1_min"};
constexpr Mode THREE_MIN{&Preferences::timeSpent3mMatch, &Preferences::gameCount3m, "3m_match", "3_min"};
constexpr Mode FIVE_MIN{&Preferences::timeSpent5mMatch, &Preferences::gameCount5m, "5m_match", "5_min"};
constexpr Mode TEN_MIN{&Preferences::timeSpent10mMatch, &Preferences::gameCount10m, "10m_match", "10_min"};
constexpr Mode THIRTY_MIN{&Preferences::timeSpent30mMatch, &Preferences::gameCount30m, "30m_match", "30_min"};

// No match means a game against the computer. The long-play flag is tested before the time mode,
// so a long game counts as `LONG_GAME` whatever its time mode says. Time modes without a case of
// their own count as five minutes.
const Mode& ModeOf(const MatchInfo* match) {
    if (!match) return COMPUTER;
    if (match->isLongPlay) return LONG_GAME;
    switch (match->gameTimeMode) {
    case GameTimeMode::OneMin: return ONE_MIN;
    case GameTimeMode::ThreeMin: return THREE_MIN;
    case GameTimeMode::TenMin: return TEN_MIN;
    case GameTimeMode::ThirtyMin: return THIRTY_MIN;
    default: return FIVE_MIN;
    }
}

class GameModesAnalyticsService : public IGameModesAnalyticsService {
public:
    void ProcessTimeSpent(float seconds, const MatchInfo* matchInfo) override {
        (*preferencesModel).*ModeOf(matchInfo).seconds += seconds;
    }

    void ProcessGameCount(const MatchInfo* matchInfo) override {
        Preferences& preferences = *preferencesModel;
        ++preferences.gamesPlayedPerDay;
        // This must come before the favourite is chosen, since the comparison below reads the new
        // count.
        ++(preferences.*ModeOf(matchInfo).games);

        // Gives the favourite a starting value. If the first game is against the computer, its
        // count of 1 is copied here and the loop finds nothing greater; if it is a one-minute
        // game, 0 is copied and the loop then picks `ONE_MIN`.
        if (preferences.favModeCount == 0) SetFavourite(COMPUTER);
        // A tie keeps the present favourite: at 4 games, another mode must reach 5 to replace it.
        // The favourite's own new game also passes this test, which keeps `favModeCount` in step
        // with its count.
        for (const Mode& mode : {LONG_GAME, ONE_MIN, THREE_MIN, FIVE_MIN, TEN_MIN, THIRTY_MIN, COMPUTER})
            if (preferences.*mode.games > preferences.favModeCount) return SetFavourite(mode);
    }

    void LogTimeSpent() override {
        for (const Mode& mode : {COMPUTER, LONG_GAME, ONE_MIN, THREE_MIN, FIVE_MIN, TEN_MIN, THIRTY_MIN}) {
            // The totals are rounded for the report but not reset, so a later report includes the
            // time of earlier ones. A total of 89.6 is sent as 90.
            const std::int64_t seconds = std::llrint((*preferencesModel).*mode.seconds);
            analyticsService->Event(mode.timeEvent, AnalyticsParameter::seconds, seconds);
        }
    }

    void LogInstallDayData() override {
        Preferences& preferences = *preferencesModel;
        // The first call freezes the favourite mode and the finished-game count; later calls send
        // the same two values again, however much is played since.
        if (!preferences.isInstallDayOver) {
            preferences.isInstallDayOver = true;
            preferences.installDayFavMode = preferences.overallFavMode;
            preferences.installDayGameCount = preferences.gameFinishedCount;
        }
        analyticsService->Event(AnalyticsEventId::install_game_count, AnalyticsParameter::count,
                                preferences.installDayGameCount);
        analyticsService->Event(AnalyticsEventId::install_game_fav_mode, AnalyticsParameter::context,
                                preferences.installDayFavMode);
    }

private:
    // Count and label are set together, because `ProcessGameCount` compares against the count of
    // the mode that the label names.
    void SetFavourite(const Mode& mode) {
        preferencesModel->favModeCount = (*preferencesModel).*mode.games;
        preferencesModel->overallFavMode = mode.label;
    }

    Inject<IAnalyticsService> analyticsService;
    Inject<IPreferencesModel> preferencesModel;
};

struct MatchAnalyticsCommand : Command {
    Inject<IAnalyticsService> analyticsService;

    void Execute(const MatchAnalyticsVO& step) {
        analyticsService->Event(step.matchType + "_" + ToString(step.eventID) + "_" + step.friendType, step.context);
    }
};

} // namespace

void BindGameModesAnalytics(Injector& injector) {
    injector.Bind<IGameModesAnalyticsService, GameModesAnalyticsService>();
    injector.BindCommand<MatchAnalyticsSignal, MatchAnalyticsCommand>();
}

} // namespace Quorvex
