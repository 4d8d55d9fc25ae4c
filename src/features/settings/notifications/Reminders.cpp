/*
 * Builds the reminders: localised text, a due time and the sender tag by which the model finds
 * them again. Due times are worked out in the device's local time, so that they fall at a sensible
 * hour for the player, and converted to UTC at the end. RetainPlayer chooses between a first-day
 * text and a general invitation by account age and hour. Nothing is registered or scheduled here;
 * the caller does that with the returned values.
 */
#include "features/settings/notifications/Reminders.h"

#include "contracts/cpu/ICPUStatsModel.h"
#include "platform/Strings.h"
#include "utils/TimeUtil.h"

namespace Quorvex {
namespace {

constexpr char TABLE[] = "NotificationsTable";
constexpr int EVENING = 19;
// A fraction of an hour: 12.5 is 12:30.
constexpr double LUNCHTIME = 12.5;
constexpr int CHURN_DAYS = 7;

/// An hour of the local day that lies that many days ahead.
DateTime At(int daysAhead, double hour) {
    return DateTime::Now().Date() + TimeSpan::FromDays(daysAhead) + TimeSpan::FromHours(hour);
}

// The final false is showInGame, which keeps these from getting an in-game timer.
Notification Reminder(std::string title, std::string body, DateTime due, const char* sender) {
    return {std::move(title), std::move(body), TimeUtil::ToUnixTimestamp(due.ToUniversalTime()), sender, false};
}

/// A level's name may begin with the title already.
std::string_view WithoutKingsTitle(std::string_view name) {
    constexpr std::string_view title = "King";
    if (name.starts_with(title)) name.remove_prefix(title.size());
    return name;
}

} // namespace

Notification Reminders::DailyReward() const {
    return Reminder(Tr(TABLE, "notificationDailyRewardTitle"), Tr(TABLE, "notificationDailyRewardBody"),
                    At(1, settingsModel->dailyNotificationDeadlineHour), LEAGUE);
}

std::optional<Notification> Reminders::RetainPlayer(int priority) const {
    // The account's age follows the server clock, while the hour below is the device's local one.
    const int ageInDays = TimeUtil::GetDaysDifference(TimeUtil::ToDateTime(serverClock->currentTimestamp()),
                                                      TimeUtil::ToDateTime(playerModel->creationDate));
    const int hour = DateTime::Now().TimeOfDay().Hours();
    if (ageInDays == 0) {
        // At 17:59 the hour is 17, so the reminder is due today at 19:00; from 18:00 on it moves
        // to 12:30 tomorrow, which leaves more than an hour's distance. A priority without a
        // first-day text falls through to the general invitation.
        if (auto first = FirstDay(priority, hour < EVENING - 1 ? At(0, EVENING) : At(1, LUNCHTIME))) return first;
    }
    // On the second day, leaving at 18:59 still gives a reminder for 19:00 the next day, and
    // leaving at 19:00 gives none.
    if (ageInDays == 0 || (ageInDays == 1 && hour < EVENING)) return PlayChess(At(1, EVENING), RETAIN_PLAYER);
    return std::nullopt;
}

// Counts from the last launch and not from now, so the time of day is that of the launch.
Notification Reminders::Churn() const {
    return PlayChess(preferencesModel->lastLaunchTime + TimeSpan::FromDays(CHURN_DAYS), PLAYER_CHURN);
}

// The priority selects the text alone; the time and the tag are the same for all four. Values
// outside 1 to 4 give nothing.
std::optional<Notification> Reminders::FirstDay(int priority, DateTime due) const {
    const auto reminder = [&](const char* invitationKey, std::string body) {
        return Reminder(Greeting(invitationKey), std::move(body), due, RETAIN_PLAYER);
    };
    switch (priority) {
    case 1: return reminder("reminderChestTitle", Tr(TABLE, "reminderChestBody"));
    case 2:
        return reminder("reminderComputerTitle",
                        Tr(TABLE, "reminderComputerBody",
                           WithoutKingsTitle(ICPUStatsModel::GetLevelName(cpuGameModel->unlockedLevel))));
    case 3: return reminder("reminderOnlineTitle", Tr(TABLE, "reminderOnlineBody"));
    case 4: return reminder("reminderLessonsTitle", Tr(TABLE, "reminderLessonsBody"));
    default: return std::nullopt;
    }
}

Notification Reminders::PlayChess(DateTime due, const char* sender) const {
    return Reminder(Greeting("reminderPlayTitle"), Tr(TABLE, "reminderPlayBody"), due, sender);
}

// The invitation is translated first and then placed, with the player's name, into the shared
// greeting.
std::string Reminders::Greeting(const char* invitationKey) const {
    return Tr(TABLE, "reminderGreeting", playerModel->name, Tr(TABLE, invitationKey));
}

} // namespace Quorvex
