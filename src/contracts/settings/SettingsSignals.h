#pragma once

#include "core/Signal.h"

#include <cstdint>

namespace Quorvex {

struct GDPRDlgClosedSignal : Signal<> {};
struct RateAppDlgClosedSignal : Signal<> {};
struct ContactSupportSignal : Signal<> {};
struct ShowSupportTooltipSignal : Signal<> {};
struct UpdateSupportMessageCountViewSignal : Signal<std::int64_t> {};
struct AudioStateChangedSignal : Signal<bool> {};

} // namespace Quorvex
