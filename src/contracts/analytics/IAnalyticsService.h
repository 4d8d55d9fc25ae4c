/*
 * Defines the interface through which game code reports analytics. Implementations supply the pure
 * virtual methods, while the non-virtual Event overloads accept enums and pass their names on to
 * the virtual text forms, so both ways of calling meet in the same override.
 */
#pragma once

#include "contracts/analytics/AnalyticsContext.h"
#include "contracts/analytics/AnalyticsEventId.h"
#include "contracts/analytics/AnalyticsVocabulary.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Quorvex {

/// The value of a parameter event.
using AnalyticsValue = std::variant<bool, std::int64_t, double, std::string>;

/// Reports screens, events, currency flows and timed values. What needs consent is held back until it is given.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    virtual void Init() = 0;
    virtual void ProcessCachedEvents() = 0;

    virtual void ScreenVisit(AnalyticsScreen screen) = 0;
    virtual void ScreenVisit(AnalyticsScreen screen, bool fbLoggedIn) = 0;
    virtual void ScreenVisit(AnalyticsScreen screen, bool fbLoggedIn, bool isBot) = 0;

    // An id alone has no text counterpart here, so an implementation must handle it separately
    // from the named events.
    virtual void Event(AnalyticsEventId id) = 0;
    virtual void Event(const std::string& name, const std::string& context) = 0;
    virtual void Event(const std::string& name, AnalyticsParameter parameter, const AnalyticsValue& value) = 0;
    // An override of Event in a derived class hides these overloads for calls made through that
    // class; call through this interface or add a using-declaration. For example, ad_shown with
    // rewarded arrives as "ad_shown" and "rewarded".
    void Event(AnalyticsEventId id, AnalyticsContext context);
    void Event(AnalyticsEventId id, const std::string& context);
    void Event(const std::string& name, AnalyticsContext context);
    void Event(AnalyticsEventId id, AnalyticsParameter parameter, const AnalyticsValue& value);

    virtual void DesignEvent(AnalyticsEventId id, const std::vector<std::string>& contexts) = 0;
    virtual void ResourceEvent(ResourceFlowType flowType, const std::string& currency, std::int64_t amount,
                               const std::string& itemType, const std::string& itemId) = 0;
    virtual void ValueEvent(AnalyticsEventId id, float value) = 0;
    virtual void ValueEvent(AnalyticsEventId id, const std::string& context, float value) = 0;
    virtual void LevelComplete(int difficulty) = 0;
    virtual void LevelFail(int difficulty) = 0;
};

} // namespace Quorvex
