#pragma once

namespace Quorvex {

class Context;

/// What outlives a restart of the context.
void BindAdsAnalyticsProcess(Context& process);
void BindAdsAnalytics(Context& context);

} // namespace Quorvex
