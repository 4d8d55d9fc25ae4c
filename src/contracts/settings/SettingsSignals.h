/*
 * Declares three plain signals, of which only the support message count carries a value.
 */
#pragma once

#include "core/Signal.h"

#include <cstdint>

namespace Quorvex {

struct RateAppDlgClosedSignal : Signal<> {};
struct ContactSupportSignal : Signal<> {};
struct UpdateSupportMessageCountViewSignal : Signal<std::int64_t> {};

} // namespace Quorvex
