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
struct InitBackendOnceSignal : Signal<> {};
struct BackendErrorSignal : Signal<BackendResult> {};
struct CallRetriedSignal : Signal<> {}; ///< A call to the server failed and is being tried again.
struct SetErrorAndHaltSignal : Signal<BackendResult, std::string> {}; ///< Error, message.

} // namespace Quorvex
