#pragma once

#include "contracts/backend/BackendResult.h"
#include "core/Signal.h"

#include <string>

namespace Quorvex {

struct GetInitDataSignal : Signal<bool> {};     ///< Is a resume.
struct GetInitDataCompleteSignal : Signal<> {}; ///< The models are filled.
struct GetInitDataFailedSignal : Signal<BackendResult> {};
struct GetInitDataOnCompleteSignal : Signal<> {}; ///< The request succeeded; the models may still be filling.
struct ReceptionSignal : Signal<bool> {};         ///< Is a resume.
/// The server refused the end of a game, or a computer game's grant: it neither rates nor pays that game.
struct GameEndRefusedSignal : Signal<> {};
struct InitBackendOnceSignal : Signal<> {};
struct BackendErrorSignal : Signal<BackendResult> {};
struct CallRetriedSignal : Signal<> {}; ///< A call to the server failed and is being tried again.
/// Error, message. The game stops only for a banned account (`AccountBannedSignal`), so nothing listens to this:
/// the log line that goes with it is the record of the error.
struct SetErrorAndHaltSignal : Signal<BackendResult, std::string> {};

} // namespace Quorvex
