#pragma once

#include "core/Signal.h"

#include <string>

namespace Quorvex {

/// The chess set of the opponent's pieces.
struct OpponentSkinUpdate {
    std::string activeSkinId;
};

struct SetSkinSignal : Signal<std::string> {}; ///< Skin id.
struct SkinUpdatedSignal : Signal<> {};
struct LoadSkinRefsSignal : Signal<std::string> {}; ///< Skin id.
struct LoadOpponentSkinRefsSignal : Signal<OpponentSkinUpdate> {};
struct RefreshSkinLinksSignal : Signal<> {};

} // namespace Quorvex
