#pragma once

#include "core/Signal.h"

#include <cstdint>
#include <string>

namespace Quorvex::Multiplayer {

struct ResignSignal : Signal<std::string> {}; ///< Opponent id.
struct ExitLongMatchSignal : Signal<> {};
struct ResetActiveMatchSignal : Signal<> {};
struct CancelHintSingal : Signal<> {};
struct PlayerTurnTakenSignal : Signal<> {};
struct EnablePlayerTurnInteractionSignal : Signal<> {};
struct EnableOpponentTurnInteractionSignal : Signal<> {};
struct SocialStarReceivedSignal : Signal<int, int> {}; ///< Stars received today, their level.

// Clocks
struct StopTimersSignal : Signal<> {};
struct PlayerTimerExpiredSignal : Signal<> {};
struct OpponentTimerExpiredSignal : Signal<> {};
struct UpdateOpponentTimerSignal : Signal<std::int64_t> {}; ///< Milliseconds left.

} // namespace Quorvex::Multiplayer
