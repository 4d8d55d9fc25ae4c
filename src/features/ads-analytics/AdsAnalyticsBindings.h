#pragma once

namespace Quorvex {

class Context;

void BindAdsAnalytics(Context& context);

} // namespace Quorvex
