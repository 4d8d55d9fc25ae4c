#include "features/ads-analytics/AdsAnalyticsBindings.h"

#include "platform/scene/Context.h"

namespace Quorvex {

void BindAdsAnalytics(Context&) {}

} // namespace Quorvex
