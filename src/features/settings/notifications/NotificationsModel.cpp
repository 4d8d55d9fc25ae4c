/*
 * Holds the notifications that are due later and decides who shows them: the game's own timers
 * while it runs, the device once it is left. On pause or quit the list is merged with the save
 * file, topped up with reminders, scheduled on the device and saved. After launch and on resume
 * the device's copies are cancelled, the file is merged in, what is overdue is dropped and timers
 * start again. A timer that runs out, or a device notification that was tapped, ends in the same
 * signal. Times are compared with the server clock, in milliseconds.
 */
#include "contracts/app/AppSignals.h"
#include "contracts/app/ModelSignals.h"
#include "contracts/launch/ILaunchManager.h"
#include "contracts/models/IInboxModel.h"
#include "contracts/settings/ILocalNotificationsService.h"
#include "contracts/settings/NotificationSignals.h"
#include "core/Routine.h"
#include "features/settings/notifications/NotificationsFile.h"
#include "features/settings/notifications/Reminders.h"

#include <algorithm>
#include <list>
#include <set>

namespace Quorvex {
namespace {

constexpr int NO_LEAGUE = -1;

class NotificationsModel : public INotificationsModel, public Owner {
public:
    void PostConstruct() {
        Listen(modelsResetSignal, &NotificationsModel::Reset);
        Listen(gameAppEventSignal, &NotificationsModel::OnAppEvent);
    }

    // Serves both the first start and each resume. Restore is tied to the launch manager's signal
    // because it needs the server clock and the merged list.
    void Init() override { launchManager->OnInitialised.Then(*this, &NotificationsModel::Restore); }

    // The list hands back a reference to the new element, and StartTimer keeps using that very
    // object, not the caller's argument.
    void RegisterNotification(const Notification& notification) override {
        StartTimer(registeredNotifications.emplace_back(notification));
    }

    bool IsNotificationRegistered(const std::string& sender) const override {
        return std::ranges::count(registeredNotifications, sender, &Notification::sender) > 0;
    }

    // The tag is noted even when no record carries it, because the save file may still hold one
    // that the next merge would bring back. The lambda copies the tag, so the comparison stays
    // valid if the argument refers to a string inside a record being erased.
    void UnregisterNotifications(const std::string& sender) override {
        cancelledSinceSave.insert(sender);
        std::erase_if(registeredNotifications, [sender](const Notification& each) { return each.sender == sender; });
    }

    void RegisterDailyRewardNotification() override { RegisterNotification(reminders->DailyReward()); }

private:
    /// A registered notification, whose in-game timer ends with it.
    struct Registered : Notification {
        explicit Registered(const Notification& notification) : Notification(notification) {}
        // A copy would hold the same timer handle, and destroying either one would stop the timer
        // of the other.
        Registered(const Registered&) = delete;
        ~Registered() { timer.Stop(); }

        TaskHandle timer;
    };

    // Destroying the records stops their timers, so nothing from the old list is announced
    // afterwards.
    void Reset() { registeredNotifications.clear(); }

    void OnAppEvent(AppEvent event) {
        if (event == AppEvent::RESUMED) Init();
        if (event == AppEvent::PAUSED || event == AppEvent::QUIT) HandOverToDevice();
    }

    // Device copies go first, since from here on the game's timers do the showing. The merge comes
    // before the sweep and the timers, so that records from the file get both.
    void Restore() {
        localNotifications->CancelAllNotifications();
        MergeSaveFile();
        const std::int64_t now = serverClock->currentTimestamp();
        std::erase_if(registeredNotifications, [now](const Notification& each) { return each.timestamp <= now; });
        for (Registered& record : registeredNotifications)
            StartTimer(record);

        // The intent data is the sender tag that HandOverToDevice attached. A title and body are
        // not available from it, hence the undefined markers, and the record is announced as
        // opened.
        if (const auto intent = localNotifications->GetLastNotificationIntent(); intent && !intent->empty())
            Announce(NotificationVO::UNDEFINED, NotificationVO::UNDEFINED, *intent, true);
    }

    /// What was registered or cancelled under a tag in this run is newer than what the file has under it.
    void MergeSaveFile() {
        // Tags already in the list count as newer too, so merging again on a later resume or pause
        // adds no duplicates. The set is not extended while the file is read, so several file
        // records under one tag are all kept.
        std::set<std::string> newer = cancelledSinceSave;
        for (const Notification& record : registeredNotifications)
            newer.insert(record.sender);

        // Inserting before this fixed position puts file records ahead of this run's and in file
        // order: a file with A, B and a list with C give A, B, C. List insertion leaves the
        // iterator valid, and for an empty list it is the end, which works as well.
        const auto firstOfThisRun = registeredNotifications.begin();
        const std::int64_t now = serverClock->currentTimestamp();
        for (const Notification& record : NotificationsFile::Load(*localDataService)) {
            if (!newer.contains(record.sender) && record.timestamp > now)
                registeredNotifications.emplace(firstOfThisRun, record);
        }
    }

    void HandOverToDevice() {
        // The game may be left before the file was ever read.
        MergeSaveFile();
        // Has to follow the merge: the checks for an existing reminder would otherwise miss those
        // that are only in the file.
        RegisterReminders();
        for (const Registered& record : registeredNotifications) {
            // The device takes over from here, so the in-game timer must not announce the same
            // record too.
            record.timer.Stop();
            localNotifications->ScheduleNotification({.title = record.title,
                                                      .text = record.body,
                                                      .smallIcon = "icon_0",
                                                      .largeIcon = "icon_1",
                                                      .delayInSeconds = SecondsUntil(record),
                                                      .intentData = record.sender});
        }
        NotificationsFile::Save(*localDataService, {registeredNotifications.begin(), registeredNotifications.end()});
        // The file just written no longer holds the cancelled records, so the tags have done their
        // work. Clearing them before the merge above would have let those records return.
        cancelledSinceSave.clear();
    }

    void RegisterReminders() {
        if (HasDailyLeagueReward() && !IsNotificationRegistered(Reminders::LEAGUE)) RegisterDailyRewardNotification();
        if (!IsNotificationRegistered(Reminders::RETAIN_PLAYER)) {
            if (const auto reminder = reminders->RetainPlayer(RetainPriorityNotification))
                RegisterNotification(*reminder);
        }
        // The churn reminder is replaced at each hand-over, because its due time moves with the
        // last launch. The other two are left alone once registered.
        UnregisterNotifications(Reminders::PLAYER_CHURN);
        RegisterNotification(reminders->Churn());
    }

    bool HasDailyLeagueReward() const {
        for (const auto& [id, message] : inboxModel->items)
            if (message->type == InboxMessageType::REWARD_DAILY_LEAGUE) return true;
        return false;
    }

    /// Rounded up, so that a reminder for the hour is not shown a moment before the hour, when what it announces is
    /// not there yet.
    int SecondsUntil(const Notification& record) const {
        // 1 ms gives 1 second, 1500 ms give 2 and 2000 ms give 2. A time already past gives 0, and
        // a very distant one is capped at the largest int.
        const std::int64_t milliseconds = record.timestamp - serverClock->currentTimestamp();
        const std::int64_t seconds = milliseconds > 0 ? (milliseconds + 999) / 1000 : 0;
        return static_cast<int>(std::clamp<std::int64_t>(seconds, 0, std::numeric_limits<int>::max()));
    }

    // Stopping first makes it harmless to call again for a record whose timer already runs, as
    // Restore does for the entire list. Records not meant for in-game display stay in the list
    // without a timer and are shown by the device.
    void StartTimer(Registered& record) {
        record.timer.Stop();
        if (!record.showInGame) return;
        record.timer = ShowWhenDue(record);
    }

    /// A routine rather than a delayed call, because routines due in one frame run in the order they began.
    Routine ShowWhenDue(Registered& due) {
        co_await Seconds(SecondsUntil(due));
        // Copied because the next line destroys the object that due refers to. Matching by address
        // removes just this record, even if another has equal contents.
        const Notification shown = due;
        std::erase_if(registeredNotifications, [&due](const Registered& each) { return &each == &due; });
        Announce(shown.title, shown.body, shown.sender, false);
    }

    void Announce(const std::string& title, const std::string& body, const std::string& sender, bool isOpened) {
        NotificationVO vo;
        vo.title = title;
        vo.body = body;
        vo.senderPlayerId = sender;
        vo.isOpened = isOpened;
        vo.league = NO_LEAGUE;
        notificationRecievedSignal->Dispatch(vo);
    }

    Inject<Reminders> reminders;
    Inject<ILaunchManager> launchManager;
    Inject<ILocalNotificationsService> localNotifications;
    Inject<ILocalDataService> localDataService;
    Inject<IServerClock> serverClock;
    Inject<IInboxModel> inboxModel;
    Inject<ModelsResetSignal> modelsResetSignal;
    Inject<GameAppEventSignal> gameAppEventSignal;
    Inject<NotificationRecievedSignal> notificationRecievedSignal;
    // A list, because waiting routines hold references to its elements: adding or erasing others
    // must not move them.
    std::list<Registered> registeredNotifications;
    // Tags unregistered since the last save. They keep MergeSaveFile from reviving what the file
    // still holds.
    std::set<std::string> cancelledSinceSave;
};

} // namespace

void BindNotificationsModel(Injector& injector) {
    injector.Bind<Reminders>();
    injector.Bind<INotificationsModel, NotificationsModel>();
}

} // namespace Quorvex
