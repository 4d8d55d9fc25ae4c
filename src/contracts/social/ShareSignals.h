#pragma once

#include "core/Signal.h"
#include "platform/Picture.h"

namespace Quorvex {

struct ShareAppSignal : Signal<> {};
struct ShowShareScreenDialogSignal : Signal<> {};
struct UpdateShareDialogSignal : Signal<Picture> {}; ///< The captured screen.

} // namespace Quorvex
