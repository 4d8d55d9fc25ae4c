#pragma once

#include "contracts/chess/BoardSignals.h"

#include <cstdint>
#include <string>

namespace Quorvex::Multiplayer {

/// This game's set of the signals that both games have. Those that other features hear are named here, the rest in
/// `features/multiplayer/GameSignals.h`.
struct OnlineBoard : BoardSignals<OnlineBoard> {};
using EnablePlayerTurnInteractionSignal = OnlineBoard::EnablePlayerTurnInteractionSignal;
using EnableOpponentTurnInteractionSignal = OnlineBoard::EnableOpponentTurnInteractionSignal;
using StopTimersSignal = OnlineBoard::StopTimersSignal;
using CancelHintSingal = OnlineBoard::CancelHintSingal;

struct ResignSignal : Signal<std::string> {}; ///< Opponent id.
struct ExitLongMatchSignal : Signal<> {};
struct ResetActiveMatchSignal : Signal<> {};
struct SocialStarReceivedSignal : Signal<int, int> {}; ///< Stars received today, their level.

// Clocks
struct PlayerTimerExpiredSignal : Signal<> {};
struct OpponentTimerExpiredSignal : Signal<> {};
struct UpdateOpponentTimerSignal : Signal<std::int64_t> {}; ///< Milliseconds left.

} // namespace Quorvex::Multiplayer
