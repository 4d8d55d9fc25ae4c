#pragma once

#include "core/Signal.h"

#include <string>

namespace Quorvex {

struct TapLongMatchSignal : Signal<std::string, bool> {};    ///< Opponent id, ranked.
struct CreateLongMatchSignal : Signal<std::string, bool> {}; ///< Opponent id, ranked.
struct StartLongMatchSignal : Signal<std::string> {};        ///< Challenge id.
struct AcceptSignal : Signal<std::string> {};                ///< Challenger id.
struct DeclineSignal : Signal<std::string> {};               ///< Challenger id.
struct CloseStripSignal : Signal<std::string> {};            ///< Player id.
struct UnregisterSignal : Signal<std::string> {};            ///< Challenge id.
struct ChallengeAcceptedSignal : Signal<> {};

} // namespace Quorvex
