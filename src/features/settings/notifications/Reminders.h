#pragma once

#include "contracts/cpu/ICPUGameModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/models/ISettingsModel.h"
#include "contracts/settings/INotificationsModel.h"
#include "core/Injector.h"
#include "utils/IServerClock.h"

namespace Quorvex {

/// The texts and times of the reminders that call a player back. None of them shows while the game runs.
class Reminders {
public:
    static constexpr char LEAGUE[] = "league";
    static constexpr char RETAIN_PLAYER[] = "retain_player";
    static constexpr char PLAYER_CHURN[] = "player_churn";

    Notification DailyReward() const;
    /// Only for an account's first two days. For `priority` see `RetainPriorityNotification`.
    std::optional<Notification> RetainPlayer(int priority) const;
    Notification Churn() const;

private:
    std::optional<Notification> FirstDay(int priority, DateTime due) const;
    Notification PlayChess(DateTime due, const char* sender) const;
    std::string Greeting(const char* invitationKey) const;

    Inject<IServerClock> serverClock;
    Inject<IPlayerModel> playerModel;
    Inject<IPreferencesModel> preferencesModel;
    Inject<ISettingsModel> settingsModel;
    Inject<CPU::ICPUGameModel> cpuGameModel;
};

} // namespace Quorvex
