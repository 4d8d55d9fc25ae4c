/*
 * Declares three signals without payload, told apart by type alone.
 */
#pragma once

#include "core/Signal.h"

namespace Quorvex {

struct ModelsResetSignal : Signal<> {};
struct ModelsSaveToDiskSignal : Signal<> {};
struct ModelsLoadFromDiskSignal : Signal<> {};

} // namespace Quorvex
