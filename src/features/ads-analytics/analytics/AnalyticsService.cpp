/*
 * Turns typed analytics calls into names and values for two outlets: the gated one takes a path
 * joined with colons, product analytics takes a name with JSON properties. Most design events pass
 * through `Track`, while resource and value events call both outlets themselves. Accepting the
 * GDPR terms makes the gated outlet process the events it has cached.
 */
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/launch/ILaunchManager.h"
#include "features/ads-analytics/analytics/GatedAnalytics.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace Quorvex {
namespace {

// The capitalised words become part of event paths, so another spelling would start new event
// names.
std::string Text(bool value) {
    return value ? "True" : "False";
}

std::string Text(const std::string& value) {
    return value;
}

std::string Text(std::int64_t value) {
    return fmt::to_string(value);
}

std::string Text(double value) {
    return fmt::to_string(value);
}

/// Coarsens ratings and fractions, so that the back ends see few distinct event names.
AnalyticsValue Bucket(AnalyticsParameter parameter, const AnalyticsValue& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) {
        // Integer division rounds towards zero: a rating of 1399 becomes 1200 here and 1300 in the
        // finer steps below.
        if (parameter == AnalyticsParameter::elo) return *whole / 200 * 200;
        if (parameter == AnalyticsParameter::internal_matchmaking_elo) return *whole / 100 * 100;
    } else if (const auto* fraction = std::get_if<double>(&value)) {
        // Rounds to one decimal, so 0.46 becomes 0.5. Only a `double` gets here; a duration passed
        // as an integer goes through unchanged.
        if (parameter == AnalyticsParameter::bot_difficulty || parameter == AnalyticsParameter::duration)
            return std::nearbyint(*fraction * 10) / 10;
    }
    return value;
}

/// Names each event twice: as a path for the back ends that need consent, and with properties for product analytics.
class AnalyticsService : public IAnalyticsService, public Owner {
public:
    void Init() override {
        // The gate is set up first, so that the processing triggered by consent finds it
        // initialised.
        gated->Init();
        launchManager->OnGDPRAccepted.Then(*this, &AnalyticsService::ProcessCachedEvents);
    }

    void ProcessCachedEvents() override { gated->ProcessCachedEvents(); }

    void ScreenVisit(AnalyticsScreen screen) override { Track(VisitName(screen), "", {}); }

    void ScreenVisit(AnalyticsScreen screen, bool fbLoggedIn) override {
        // For `true` the path ends in `:fb_logged_in_True`, while the property stays a JSON
        // boolean.
        Track(VisitName(screen), ":fb_logged_in_" + Text(fbLoggedIn), {{"fb_logged_in", fbLoggedIn}});
    }

    void ScreenVisit(AnalyticsScreen screen, bool fbLoggedIn, bool isBot) override {
        Track(VisitName(screen), ":fb_logged_in_" + Text(fbLoggedIn) + ":is_bot" + Text(isBot),
              {{"fb_logged_in", fbLoggedIn}, {"is_bot", isBot}});
    }

    void Event(AnalyticsEventId id) override { Track(ToString(id), "", {}); }

    void Event(const std::string& name, const std::string& context) override {
        gated->TrackDesignEvent(name + ":" + context);
        // These two names still reach the gated outlet; only product analytics goes without them.
        if (name != "ad_available" && name != "ad_opportunity") productAnalytics->Send(name, {{"context", context}});
    }

    void Event(const std::string& name, AnalyticsParameter parameter, const AnalyticsValue& value) override {
        // The value is coarsened before it becomes text, and both outlets get that text. An `elo`
        // of 1399 ends the path in `:1200`, and the property is the string "1200", not a number.
        const std::string text = std::visit([](const auto& each) { return Text(each); }, Bucket(parameter, value));
        Track(name, ":" + ToString(parameter) + ":" + text, {{ToString(parameter), text}});
    }

    void DesignEvent(AnalyticsEventId id, const std::vector<std::string>& contexts) override {
        std::string path;
        Json properties = Json::object();
        // Contexts `a` and `b` give the path `:a:b`. Each is both key and value of its property,
        // so a repeated context appears twice in the path but once in the properties. An empty
        // list adds nothing to either.
        for (const std::string& context : contexts) {
            path += ":" + context;
            properties[context] = context;
        }
        Track(ToString(id), path, properties);
    }

    void ResourceEvent(ResourceFlowType flowType, const std::string& currency, std::int64_t amount,
                       const std::string& itemType, const std::string& itemId) override {
        gated->TrackResourceEvent({flowType, currency, amount, itemType, itemId});
        productAnalytics->Send(
            ToString(flowType),
            {{"currency", currency}, {"amount", amount}, {"itemType", itemType}, {"itemId", itemId}});
    }

    void ValueEvent(AnalyticsEventId id, float value) override {
        gated->TrackValueEvent(ToString(id), value);
        productAnalytics->Send(ToString(id), {{ToString(id), value}});
    }

    // The gated name includes the context, whereas product analytics keeps the plain event name
    // and uses the context as the property's key.
    void ValueEvent(AnalyticsEventId id, const std::string& context, float value) override {
        gated->TrackValueEvent(ToString(id) + ":" + context, value);
        productAnalytics->Send(ToString(id), {{context, value}});
    }

    void LevelComplete(int difficulty) override { TrackLevel("level_complete", difficulty); }
    void LevelFail(int difficulty) override { TrackLevel("level_failed", difficulty); }

private:
    static std::string VisitName(AnalyticsScreen screen) { return "screen_visit:" + ToString(screen); }

    // Product analytics does not see `path`, so any detail in it has to be repeated in
    // `properties`.
    void Track(const std::string& name, const std::string& path, const Json& properties) {
        gated->TrackDesignEvent(name + path);
        productAnalytics->Send(name, properties);
    }

    void TrackLevel(const std::string& name, int difficulty) {
        // The property is keyed by the event name: failing at difficulty 3 sends the path
        // `level_failed:difficulty:3` and the property `level_failed` with the value 3.
        Track(name, ":difficulty:" + std::to_string(difficulty), {{name, difficulty}});
    }

    Inject<GatedAnalytics> gated;
    Inject<IProductAnalyticsSdk> productAnalytics;
    Inject<ILaunchManager> launchManager;
};

} // namespace

void BindAnalyticsService(Injector& injector) {
    injector.Bind<GatedAnalytics>();
    injector.Bind<IAnalyticsService, AnalyticsService>();
}

} // namespace Quorvex
