#pragma once

#include "core/Signal.h"

#include <string>

namespace Quorvex {

struct ReconnectViewEnableSignal : Signal<bool> {};
struct ReconnectionCompleteSignal : Signal<> {};
struct ReconnectResetStateSignal : Signal<> {};
struct GameDisconnectingSignal : Signal<> {};
struct ChessboardBlockerEnableSignal : Signal<bool> {}; ///< Block input.
struct OpponentPingedForConnectionSignal : Signal<bool, int> {
}; ///< The opponent is back, seconds until they are resigned.

} // namespace Quorvex
