#pragma once

#include "core/Signal.h"

namespace Quorvex {

struct SkillSelectedSignal : Signal<> {};
struct ResetCareerprogressionViewSignal : Signal<> {};
struct LoadStatsSignal : Signal<> {};

} // namespace Quorvex
