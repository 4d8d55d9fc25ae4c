/*
 * Passes analytics events to two back ends once the terms are accepted, and until then holds them
 * as JSON texts that are saved with the models. `Track` decides between sending and caching, and
 * `ProcessCachedEvents` replays the cache through the same `Send`, so live and cached events take
 * one form. Game analytics is called directly, whereas sends to the app platform wait for
 * `appAnalyticsReady`.
 */
#include "features/ads-analytics/analytics/GatedAnalytics.h"

#include "contracts/launch/LaunchPrefs.h"
#include "core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Quorvex {
namespace {

constexpr char ANALYTICS_FILE[] = "analyticsFile";
constexpr char ANALYTICS_DATA[] = "analyticsData";
constexpr char DESIGN[] = "design";
constexpr char VALUE[] = "value";
constexpr char RESOURCE[] = "resource";

/// Later events are dropped: the first ones, of the first session, tell the most.
constexpr std::size_t MAX_CACHED_EVENTS = 5000;

// Gives compact text without line breaks. Invalid UTF-8 is replaced instead of making the dump
// throw, so an odd name cannot break tracking.
std::string Dump(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace

void GatedAnalytics::Init() {
    StartAppAnalytics();
    Listen(errorEventSignal, &GatedAnalytics::OnErrorEvent);
    LoadFromDisk();
    // A save before the load would lose what the file holds.
    Listen(modelsSaveToDiskSignal, &GatedAnalytics::SaveToDisk);
}

// If the check fails, the promise stays unresolved and the sends waiting on it do not run; game
// analytics is unaffected.
Routine GatedAnalytics::StartAppAnalytics() {
    if (co_await appAnalytics->CheckDependencies())
        appAnalyticsReady.Dispatch();
    else
        Log::Error("The app platform's analytics lacks its dependencies");
}

void GatedAnalytics::ProcessCachedEvents() {
    if (cachedEvents.empty() || !LaunchPrefs::IsTermsAndConditionsAccepted()) return;
    // The member is emptied before the loop, which walks the old list. The save afterwards
    // therefore writes a list without the events just handled.
    for (const std::string& text : std::exchange(cachedEvents, {})) {
        // The `try` is inside the loop, so a damaged text costs one event and the rest are still
        // sent. It also covers the second parse that `Send` makes of value and resource events.
        try {
            const Json event = Json::parse(text);
            Log::Info("[CachedEvents - Logging] => {}", text);
            Send(event.at("eventType"), event.at("eventStr"));
        } catch (const Json::exception& error) {
            Log::Warning("Skipped a damaged analytics event: {}", error.what());
        }
    }
    // A run that ends without a save must not leave them to be sent again.
    SaveToDisk();
}

void GatedAnalytics::TrackDesignEvent(const std::string& name) {
    Track(DESIGN, name);
}

void GatedAnalytics::TrackValueEvent(const std::string& name, float value) {
    // JSON has no form for NaN or infinity; they would be written as null, so 0 takes their place.
    Track(VALUE, Dump({{"evt", name}, {"value", std::isfinite(value) ? value : 0}}));
}

void GatedAnalytics::TrackResourceEvent(const ResourceEventType& event) {
    Track(RESOURCE, Dump({{"flowType", static_cast<int>(event.flowType)},
                          {"currency", event.currency},
                          {"amount", event.amount},
                          {"itemType", event.itemType},
                          {"itemId", event.itemId}}));
}

// `eventStr` is a plain name for design events, but JSON text for value and resource events.
// Caching wraps it in another JSON object, and `Send` must undo the inner layer by the same event
// type.
void GatedAnalytics::Track(const std::string& eventType, const std::string& eventStr) {
    if (LaunchPrefs::IsTermsAndConditionsAccepted()) return Send(eventType, eventStr);
    if (cachedEvents.size() >= MAX_CACHED_EVENTS) return;
    cachedEvents.push_back(Dump({{"eventType", eventType}, {"eventStr", eventStr}}));
    Log::Info("[Caching Event] => {}", cachedEvents.back());
}

void GatedAnalytics::Send(const std::string& eventType, const std::string& eventStr) {
    if (eventType == DESIGN) {
        SendToAppPlatform(eventStr, {{"post_score", 0}});
        gameAnalytics->Send(eventStr, {});
    } else if (eventType == VALUE) {
        const Json event = Json::parse(eventStr);
        SendToAppPlatform(event.at("evt"), {{"post_score", event.at("value")}});
        gameAnalytics->Send(event.at("evt"), {{"value", event.at("value")}});
    } else if (eventType == RESOURCE) {
        const Json event = Json::parse(eventStr);
        // The flow type was written as an int, so it is compared as one. `Sink` is reported as
        // spending and other values as earning.
        const bool isSink = event.at("flowType") == static_cast<int>(ResourceFlowType::Sink);
        gameAnalytics->Send(RESOURCE, event);
        SendToAppPlatform(isSink ? "spend_virtual_currency" : "earn_virtual_currency",
                          {{"currency", event.at("currency")},
                           {"quantity", event.at("amount")},
                           {"item_category", event.at("itemType")},
                           {"item_id", event.at("itemId")}});
    }
}

void GatedAnalytics::SendToAppPlatform(std::string name, const Json& parameters) {
    // Changes the app platform's copy of the name alone: `shop:open` becomes `shop_open` there,
    // while game analytics receives the colon.
    std::ranges::replace(name, ':', '_');
    // Name and parameters are captured by copy because the call may run long after the caller's
    // strings are gone.
    appAnalyticsReady.Then(*this, [this, name, parameters] { appAnalytics->Send(name, parameters); });
}

// Errors bypass the cache: one raised before the terms are accepted is dropped, not sent later.
void GatedAnalytics::OnErrorEvent(ErrorEventSeverity severity, const std::string& message) {
    if (LaunchPrefs::IsTermsAndConditionsAccepted())
        gameAnalytics->Send("error", {{"severity", ToString(severity)}, {"message", message}});
}

void GatedAnalytics::LoadFromDisk() {
    if (!localDataService->FileExists(ANALYTICS_FILE)) return;
    try {
        const auto reader = localDataService->OpenReader(ANALYTICS_FILE);
        if (reader->HasKey(ANALYTICS_DATA)) {
            const auto stored = reader->ReadList<std::string>(ANALYTICS_DATA);
            // Stored events go in front of those tracked since the start, which keeps the list
            // oldest first.
            cachedEvents.insert(cachedEvents.begin(), stored.begin(), stored.end());
        }
        Log::Info("[CachedEvents - LoadedFromDisk] => count: {}", cachedEvents.size());
    } catch (const std::exception& error) {
        Log::Error("Corrupt cached analytics events! {}", error.what());
        // Without the deletion, the next start would meet the same unreadable file.
        localDataService->DeleteFile(ANALYTICS_FILE);
    }
}

// Writes the whole list. A failure deletes the file but leaves the list in memory, so a later save
// can write it again.
void GatedAnalytics::SaveToDisk() {
    try {
        const auto writer = localDataService->OpenWriter(ANALYTICS_FILE);
        writer->WriteList(ANALYTICS_DATA, cachedEvents);
        writer->Close();
        Log::Info("[CachedEvents - SavingOnDisk] => count: {}", cachedEvents.size());
    } catch (const std::exception& error) {
        Log::Error("Critical error when saving cached analytics events. File deleted. {}", error.what());
        localDataService->DeleteFile(ANALYTICS_FILE);
    }
}

} // namespace Quorvex
