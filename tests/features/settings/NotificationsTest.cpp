/*
 * Follows reminders over virtual time: registered in the model, shown in the running game when
 * due, handed to the device tray when the game is left, then saved and merged back by Init() at
 * the next start. Opened push messages take another way in but end in the same
 * NotificationRecievedSignal, whose values the fixture collects in received. Calling Start() again
 * within a test plays a new process over the same tray and files.
 */
#include "contracts/app/AppSignals.h"
#include "contracts/launch/LaunchServices.h"
#include "contracts/models/IInboxModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/settings/ILocalNotificationsService.h"
#include "contracts/settings/INotificationsModel.h"
#include "contracts/settings/IPushNotificationService.h"
#include "contracts/settings/NotificationSignals.h"
#include "core/Log.h"
#include "features/settings/SettingsBindings.h"
#include "platform/notifications/LocalPushMessaging.h"
#include "platform/notifications/NotificationTray.h"
#include "platform/storage/ILocalDataService.h"
#include "support/ServicesFixture.h"
#include "utils/TimeUtil.h"

namespace Quorvex {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Notifications : ServicesFixture {
    Notifications() { Start(); }

    void Start() {
        NewContext();
        BindSettingsProcess(*context);
        BindSettings(*context);
        Get<ILaunchManager>().OnInitialised.Dispatch();
        listener.Listen(Get<NotificationRecievedSignal>(),
                        [this](const NotificationVO& vo) { received.push_back(vo); });
        // Fetching the model makes sure it exists before a test sends the signals it has to react
        // to.
        Model();
    }

    void Register(const std::string& sender, std::int64_t inSeconds, const std::string& title = "Title") {
        Model().RegisterNotification({title, "Body", Clock::UtcMilliseconds() + inSeconds * 1000, sender});
    }

    // Empties the tray first, so whatever OnDevice() finds afterwards was scheduled by this event
    // and not left from an earlier one.
    void Leave(AppEvent event = AppEvent::PAUSED) {
        Tray().CancelAll();
        Get<GameAppEventSignal>().Dispatch(event);
    }

    std::vector<DeviceNotification> OnDevice(const std::string& sender) {
        std::vector<DeviceNotification> found;
        // The tray entry carries the sender in intentData, which makes it the key for telling
        // reminders apart.
        for (const auto& entry : Tray().Entries())
            if (entry.notification.intentData == sender) found.push_back(entry.notification);
        return found;
    }

    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (const NotificationVO& vo : received)
            titles.push_back(vo.title);
        return titles;
    }

    void Push(std::map<std::string, std::string> data, bool opened = true) {
        Get<LocalPushMessaging>().Deliver({.notificationOpened = opened, .data = std::move(data)});
        // Gives the delivery a moment of virtual time to be handled before the caller reads
        // received.
        Clock::Advance(0.1);
    }

    INotificationsModel& Model() { return Get<INotificationsModel>(); }
    NotificationTray& Tray() { return Get<NotificationTray>(); }

    std::vector<NotificationVO> received;
};

TEST_F(Notifications, AReminderShowsOnceAtItsTimeUnlessItWasCancelled) {
    Register("a", 90, "Kept");
    Register("b", 10, "Cancelled");
    Register("c", 30 * 86'400, "Far");
    Model().UnregisterNotifications("b");
    Model().Init();
    // One second before the 90-second reminder nothing may show. Two seconds later it has been
    // shown and is no longer registered, while the one 30 days away stays silent.
    Clock::Advance(89);
    EXPECT_THAT(received, IsEmpty());
    Clock::Advance(2);
    EXPECT_FALSE(Model().IsNotificationRegistered("a"));

    Register("d", 5, "Of the previous account");
    // A model reset drops what is pending, so the reminder due in 5 seconds does not appear in the
    // 10 that follow.
    Get<ModelsResetSignal>().Dispatch();
    Clock::Advance(10);
    EXPECT_THAT(Titles(), ElementsAre("Kept"));
}

TEST_F(Notifications, AReminderIsNeverShownBeforeItsTime) {
    // The odd 650 ms catch rounding to whole seconds: at 90.6 s the reminder is still 50 ms early,
    // and at 91.6 s it must have been shown.
    const std::int64_t due = Clock::UtcMilliseconds() + 90'650;
    Model().RegisterNotification({"On the hour", "Body", due, "a"});
    Clock::Advance(90.6);
    EXPECT_THAT(received, IsEmpty());
    Clock::Advance(1);
    EXPECT_THAT(Titles(), ElementsAre("On the hour"));

    Model().RegisterNotification({"On the device", "Body", Clock::UtcMilliseconds() + 30'400, "b"});
    Leave();
    ASSERT_EQ(OnDevice("b").size(), 1u);
    // The same rule on the device: 30.4 s cut down to 30 would fire 400 ms early, so a fraction
    // may only be rounded up.
    EXPECT_GE(OnDevice("b")[0].fireTime, Clock::UtcMilliseconds() + 30'400);
}

TEST_F(Notifications, RemindersDueAtOneMomentShowInTheOrderOfRegistration) {
    for (const char* title : {"first", "second", "third"})
        Register("same", 5, title);
    Clock::Advance(6);
    EXPECT_THAT(Titles(), ElementsAre("first", "second", "third"));

    received.clear();
    for (const char* title : {"first", "second", "third"})
        Register("restored", 5, title);
    // The second round sends the pending list through Init() before it falls due; entries with
    // equal times must keep their order there too.
    Model().Init();
    Clock::Advance(6);
    EXPECT_THAT(Titles(), ElementsAre("first", "second", "third"));
}

TEST_F(Notifications, AQuitSavesAndTheNextStartMergesWithWhatIsNewer) {
    for (const char* sender : {"kept", "replaced", "cancelled"})
        Register(sender, 100, std::string("old ") + sender);
    Register("past", 5);
    Leave(AppEvent::QUIT);
    // Passes the 5-second reminder while no process runs. It must not show up late after the
    // restart.
    Clock::Step(10);

    Start();
    EXPECT_EQ(OnDevice("kept").size(), 1u) << "the tray outlives the process";
    // Leave() clears the tray before the pause, so the entry found next was scheduled again,
    // although Init() has not yet read the saved file.
    Leave();
    EXPECT_EQ(OnDevice("kept").size(), 1u) << "leaving before the file was read loses nothing";

    Start();
    // Both changes are made before Init() reads the file, and they win over it: the old text for
    // "replaced" and the cancelled reminder do not return.
    Register("replaced", 20, "new");
    Model().UnregisterNotifications("cancelled");
    Model().Init();
    // While the game runs it shows reminders itself, so the tray must be empty or they would
    // appear twice. The new one is due after 20 s and the kept one after about 90, which gives the
    // order below.
    EXPECT_THAT(Tray().Entries(), IsEmpty());
    Clock::Advance(100);
    EXPECT_THAT(Titles(), ElementsAre("new", "old kept"));
}

TEST_F(Notifications, ADamagedFileIsDeletedWithALogLine) {
    std::string log;
    listener.Listen(Log::Written(), [&](LogType, const std::string& line) { log += line + '\n'; });
    auto& files = Get<ILocalDataService>();
    const auto writer = files.OpenWriter("notificationsFile");
    // The file and its list can be read, but the entry is an array holding a number and not a
    // notification, so the damage is found only when the entry is parsed.
    writer->WriteList<std::string>("notificationsData", {"[1]"});
    writer->Close();
    // Registered before the damaged file is read, to show that dropping the file does not drop
    // what is already in memory.
    Register("a", 60);
    Model().Init();
    EXPECT_FALSE(files.FileExists("notificationsFile"));
    EXPECT_THAT(log, testing::HasSubstr("Corrupt notifications file! "));
    EXPECT_TRUE(Model().IsNotificationRegistered("a"));
}

TEST_F(Notifications, PausingTwiceSchedulesEachReminderOnce) {
    // Sets up what the reminders draw on: a new account, a name for the title and a league reward
    // in the inbox.
    Get<IPlayerModel>().creationDate = Clock::UtcMilliseconds();
    Get<IPlayerModel>().name = "Ada";
    Get<IInboxModel>().items.Add("m", std::make_shared<InboxMessage>(InboxMessage{.type = "RewardDailyLeague"}));
    Model().RetainPriorityNotification = 2;
    Leave();
    // Leave() has emptied the tray, so a duplicate could only come from reminders the model kept
    // after the first pause.
    Leave();
    for (const char* sender : {"league", "retain_player", "player_churn"})
        ASSERT_EQ(OnDevice(sender).size(), 1u) << sender;
    EXPECT_EQ(OnDevice("retain_player")[0].title, "Hi Ada 🙂, Start a game now! ⭐");
    EXPECT_EQ(OnDevice("retain_player")[0].text, "King Larry wants a match! ♟️");
}

TEST_F(Notifications, TheRetentionReminderDependsOnTheAccountsAgeAndTheHour) {
    // Hours count from one midnight, so 24 + 12.5 is 12:30 the next day. On the first day the
    // limit is 18:00: before it the reminder is due at 19:00 today, from then on at 12:30
    // tomorrow. An account one day old gets 19:00 tomorrow if left before 19:00, and otherwise
    // none; at two days there is none.
    const struct {
        int ageInDays;
        double hour;
        std::optional<double> dueHour;
    } cases[] = {{0, 17.9, 19}, {0, 18, 24 + 12.5}, {1, 18.9, 24 + 19}, {1, 19, {}}, {2, 12, {}}};
    // Taken once, before the loop, because each case moves the clock and all due times must refer
    // to the same day.
    const DateTime midnight = DateTime::Now().Date();
    const auto at = [&](double hour) {
        return TimeUtil::ToUnixTimestamp((midnight + TimeSpan::FromHours(hour)).ToUniversalTime());
    };
    for (const auto& [ageInDays, hour, dueHour] : cases) {
        SCOPED_TRACE(hour);
        Clock::UseVirtualTime(at(hour));
        Get<IPlayerModel>().creationDate = at(hour - 24 * ageInDays);
        // Removes the reminder of the previous case, which would otherwise still be pending and be
        // counted in this one.
        Model().UnregisterNotifications("retain_player");
        Leave();
        const auto reminders = OnDevice("retain_player");
        ASSERT_EQ(reminders.size(), dueHour ? 1u : 0u);
        if (dueHour) EXPECT_EQ(reminders[0].fireTime, at(*dueHour));
    }
}

TEST_F(Notifications, IncompleteNotificationsAreRefusedAndEveryPermissionRequestIsAnswered) {
    auto& local = Get<ILocalNotificationsService>();
    EXPECT_FALSE(local.ScheduleNotification({.title = "a", .text = "b", .delayInSeconds = 0}));
    EXPECT_FALSE(local.ScheduleNotification({.title = "", .text = "b", .delayInSeconds = 5}));
    // The first accepted request gets id 1, so the two refused ones used up no number.
    EXPECT_EQ(local.ScheduleNotification({.title = "a", .text = "b", .delayInSeconds = 5}), "1");

    std::vector<PermissionStatus> answers;
    listener.Listen(local.OnAskForPermissionComplete, [&](PermissionStatus status) { answers.push_back(status); });
    Tray().permission = PermissionStatus::Undefined;
    for (const auto answer : {PermissionStatus::Denied, PermissionStatus::Granted}) {
        Tray().answerToRequest = answer;
        local.AskForPermission(true);
        Clock::Advance(0.1);
        EXPECT_EQ(local.GetPermissionStatus(), answer);
    }
    // Permission is already granted here, and the answer must still arrive; the list is compared
    // without another clock step.
    local.AskForPermission(true);
    EXPECT_THAT(answers, ElementsAre(PermissionStatus::Denied, PermissionStatus::Granted, PermissionStatus::Granted));
}

TEST_F(Notifications, EachOpenedWellFormedPushMessageIsAnnouncedOnce) {
    auto& push = Get<IPushNotificationService>();
    Tray().permission = PermissionStatus::Denied;
    push.Init();
    // Between Init() and InitPushNotifications() a message is not announced.
    Push({{"league", "x"}});
    EXPECT_THAT(received, IsEmpty());

    // The second call must not subscribe again, or the messages below would be announced twice.
    // Permission stays denied throughout and does not hold back opened messages.
    push.InitPushNotifications();
    push.InitPushNotifications();
    Push({}, false);
    Push({{"creationTimestamp", "soon"}});
    Push({{"senderMiniProfile", "{"}});
    // Values in the sender's profile win over those beside it: avatar B replaces A and league
    // becomes 3, while the time 7 comes from the message itself. Without a title the text is
    // "unassigned".
    Push({{"avatarId", "A"}, {"creationTimestamp", "7"}, {"senderMiniProfile", R"({"avatarId":"B","league":3})"}});
    ASSERT_THAT(Titles(), ElementsAre("unassigned", "unassigned"));
    EXPECT_EQ(received[0].matchGroup, "undefined");
    EXPECT_EQ(received[0].league, 0);
    EXPECT_EQ(std::tuple(received[1].avatarId, received[1].league, received[1].timeSent), std::tuple("B", 3, 7));
}

} // namespace
} // namespace Quorvex
