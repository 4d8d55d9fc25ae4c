/*
 * Turns push messages the player has opened into the game's notification signal, and starts the
 * messaging SDK when permission allows. The SDK's start state sits in a class bound apart from the
 * service that listens to it, so the two can have different lifetimes. Init waits for the launch
 * to finish and goes on only with permission granted; InitPushNotifications can also be called
 * directly once permission is given. A message then passes through ReadMessage, which checks and
 * converts its string fields, before it is dispatched.
 */
#include "contracts/launch/ILaunchManager.h"
#include "contracts/settings/ILocalNotificationsService.h"
#include "contracts/settings/IPushNotificationService.h"
#include "contracts/settings/NotificationSignals.h"
#include "core/Injector.h"
#include "core/Json.h"
#include "core/Log.h"
#include "core/Routine.h"
#include "platform/notifications/IPushMessagingSdk.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace Quorvex {
namespace {

// Pairs a message key with the member it fills, so a further plain text field needs just one more
// row. The key and the member name need not match.
constexpr std::pair<const char*, std::string NotificationVO::*> TEXT_KEYS[] = {
    {"senderPlayerId", &NotificationVO::senderPlayerId},   {"challengeId", &NotificationVO::challengeId},
    {"matchGroup", &NotificationVO::matchGroup},           {"avatarId", &NotificationVO::avatarId},
    {"avatarBgColorId", &NotificationVO::avaterBgColorId}, {"profilePicURL", &NotificationVO::profilePicURL},
    {"actionCode", &NotificationVO::actionCode},
};

// Accepts a text only if the whole of it is a number that fits the type: "42" gives 42, while "",
// "42a", " 42" and an overflowing value give nothing.
template <class Integer>
std::optional<Integer> ParseInteger(const std::string& text) {
    Integer value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

// Runs after the flat keys were read and overrides avatar, colour, picture and league. A key that
// is missing or of the wrong type becomes an empty text, or 0 for the league, so a league sent as
// the string "3" counts as 0 here.
void ApplyMiniProfile(const Json& profile, NotificationVO& vo) {
    const auto text = [&](const char* key) {
        return profile.contains(key) && profile[key].is_string() ? profile[key].get<std::string>() : std::string();
    };
    vo.avatarId = text("avatarId");
    vo.avaterBgColorId = text("avatarBgColor");
    vo.profilePicURL = text("uploadPicId");
    vo.league = profile.contains("league") && profile["league"].is_number_integer() ? profile["league"].get<int>() : 0;
}

/// Absent for a malformed message.
std::optional<NotificationVO> ReadMessage(const PushMessage& message) {
    // Treats an absent key as if the fallback had been sent, so the same parsing serves both
    // cases.
    const auto value = [&](const char* key, const char* fallback) {
        const auto entry = message.data.find(key);
        return entry == message.data.end() ? std::string(fallback) : entry->second;
    };
    const auto timeSent = ParseInteger<std::int64_t>(value("creationTimestamp", "0"));
    // With exceptions turned off, bad JSON comes back as a discarded value. An absent profile
    // parses as null, which is valid but no object, so the message is kept and the flat keys
    // stand.
    const Json profile = Json::parse(value("senderMiniProfile", "null"), nullptr, false);
    if (!timeSent || profile.is_discarded()) return std::nullopt;

    NotificationVO vo;
    vo.title = message.notification ? message.notification->title : "unassigned";
    vo.body = message.notification ? message.notification->body : "unassigned";
    for (const auto& [key, field] : TEXT_KEYS)
        vo.*field = value(key, NotificationVO::UNDEFINED);
    vo.isOpened = true;
    vo.timeSent = *timeSent;
    // Unlike the timestamp, an unreadable league does not cost the message; it falls back to 0.
    vo.league = ParseInteger<int>(value("league", "0")).value_or(0);
    if (profile.is_object()) ApplyMiniProfile(profile, vo);
    return vo;
}

/// Starts the push-messaging SDK once for the process. A failed start may be tried again.
class PushNotificationsService : public Owner {
public:
    Routine Init() {
        // Raised before the wait below, so a second call during the dependency check returns at
        // once and does not start the SDK twice. A failed check lowers it again.
        if (std::exchange(isStartedOrStarting, true)) co_return;
        if (co_await sdk->CheckDependencies()) {
            sdk->Start();
        } else {
            Log::Error("Push messaging lacks its dependencies");
            isStartedOrStarting = false;
        }
    }

    Inject<IPushMessagingSdk> sdk;

private:
    bool isStartedOrStarting = false;
};

class PushNotificationService : public IPushNotificationService, public Owner {
public:
    void Init() override {
        launchManager->OnInitialised.Then(*this, [this] {
            if (localNotifications->GetPermissionStatus() == PermissionStatus::Granted) InitPushNotifications();
        });
    }

    void InitPushNotifications() override {
        ClearNotifications();
        // Both listeners are attached before the start, so that a token or message delivered
        // during it is not missed.
        Listen(push->sdk->messageReceived, &PushNotificationService::OnMessageReceived);
        Listen(push->sdk->tokenReceived, &PushNotificationService::OnTokenReceived);
        push->Init();
    }

    // Goes through the launch signal, so the device's notifications are cancelled only once the
    // launch manager reports that it is initialised.
    void ClearNotifications() override {
        launchManager->OnInitialised.Then(*this, [this] { localNotifications->CancelAllNotifications(); });
    }

private:
    void OnTokenReceived(const std::string& token) { pushToken = token; }

    void OnMessageReceived(const PushMessage& message) {
        // Messages that merely arrived, without being opened by the player, are ignored.
        if (!message.notificationOpened) return;
        const auto vo = ReadMessage(message);
        if (!vo) return Log::Warning("Dropped a malformed push message");
        Log::Info("Opened a push message: sender {}, action {}, sent {}, avatar {}, group {}, challenge {}",
                  vo->senderPlayerId, vo->actionCode, vo->timeSent, vo->avatarId, vo->matchGroup, vo->challengeId);
        notificationRecievedSignal->Dispatch(*vo);
    }

    Inject<PushNotificationsService> push;
    Inject<ILaunchManager> launchManager;
    Inject<ILocalNotificationsService> localNotifications;
    Inject<NotificationRecievedSignal> notificationRecievedSignal;
    std::optional<std::string> pushToken;
};

} // namespace

// Takes its own injector, separate from the one below, because the started flag must outlive any
// service that is created anew; a fresh flag would let the SDK start again.
void BindPushMessaging(Injector& process) {
    process.Bind<PushNotificationsService>();
}

void BindPushNotifications(Injector& injector) {
    injector.Bind<IPushNotificationService, PushNotificationService>();
}

} // namespace Quorvex
