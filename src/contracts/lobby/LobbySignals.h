#pragma once

#include "core/Enum.h"
#include "core/Signal.h"

namespace Quorvex {

/// The tabs of the bottom navigation bar. Arena and Lesson select no button.
QUORVEX_ENUM(ButtonId, Home, Shop, Friends, Inventory, Arena, Lesson);

struct LoadLobbySignal : Signal<> {};
/// Refreshes the lobby's parts while it is hidden, for a `LoadLobbySignal` in a later frame that then only shows it.
struct PrepareLobbySignal : Signal<> {};
struct LobbyClosedSignal : Signal<> {};
struct LobbySequenceEndedSignal : Signal<> {}; ///< The last pop-up of the lobby has closed.
struct ShowLobbyCrossPromoSignal : Signal<> {};
struct UpdateBottomNavSignal : Signal<ButtonId> {}; ///< The tab to mark as selected.

} // namespace Quorvex
