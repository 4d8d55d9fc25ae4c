#pragma once

#include "contracts/analytics/AnalyticsContext.h"
#include "core/Signal.h"

#include <functional>
#include <string>

namespace Quorvex {

/// One banner of the lobby.
struct PromotionVO {
    std::string key;
    std::function<bool()> condition; ///< True while the banner is due.
    std::function<void()> onClick;
    AnalyticsContext analyticsContext = AnalyticsContext::unknown;
};

struct LoadPromotionSingal : Signal<> {};
struct ShowPromotionSignal : Signal<PromotionVO> {};
struct ResetLobbyPromotionsSignal : Signal<> {};
struct PromotionCycleOverSignal : Signal<> {}; ///< The launch's promotions are over: the lobby's pop-ups may begin.

} // namespace Quorvex
