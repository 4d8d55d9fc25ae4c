#pragma once

#include "contracts/ads/AdPlacements.h"
#include "contracts/analytics/AnalyticsContext.h"

#include <optional>
#include <string>
#include <string_view>

namespace Quorvex {

/// The fixed tables between placements, reward types and analytics contexts. Matching is case-sensitive.
namespace CollectionsUtil {

/// For a navigator state's name without "NS", or an inbox message type; otherwise "unknown_" and the key.
std::string GetContextFromState(std::string_view state);
/// For an item, view or currency name; otherwise unknown.
AnalyticsContext GetContextFromString(std::string_view context);
/// Unknown for any other text, and for the placements that are only ever named in code.
AdPlacements GetAdPlacementsIdFromString(std::string_view id);
/// What the backend pays for a finished video; absent when it pays nothing for the placement.
std::optional<std::string> GetRewardTypeFromAdPlacement(AdPlacements id);
AnalyticsContext GetAdContextFromAdPlacement(AdPlacements id);

} // namespace CollectionsUtil

} // namespace Quorvex
