/*
 * Turns the enum forms of Event into text: each id or context becomes its enumerator's name, and
 * the call ends in one of the two virtual overloads that take a string name.
 */
#include "contracts/analytics/IAnalyticsService.h"

namespace Quorvex {

void IAnalyticsService::Event(AnalyticsEventId id, AnalyticsContext context) {
    Event(ToString(id), ToString(context));
}

void IAnalyticsService::Event(AnalyticsEventId id, const std::string& context) {
    Event(ToString(id), context);
}

void IAnalyticsService::Event(const std::string& name, AnalyticsContext context) {
    Event(name, ToString(context));
}

void IAnalyticsService::Event(AnalyticsEventId id, AnalyticsParameter parameter, const AnalyticsValue& value) {
    Event(ToString(id), parameter, value);
}

} // namespace Quorvex
