#pragma once

#include "contracts/chess/AiRecords.h"
#include "contracts/models/StoreItem.h"
#include "core/Signal.h"

#include <cstdint>

namespace Quorvex {

/// Fills the dialog that sells the full analysis of a game.
struct BuyGameAnalysisVO {
    MatchAnalysis matchAnalysis;
    StoreItemPtr storeItem;
    bool availableForFree = false;
    bool showRV = false;           ///< Offer a rewarded video instead of the gem price.
    std::int64_t coolDownTime = 0; ///< Server time from which the next video may be watched.
};

struct GetFullAnalysisSignal : Signal<> {};
struct FullAnalysisBoughtSignal : Signal<> {};

} // namespace Quorvex
