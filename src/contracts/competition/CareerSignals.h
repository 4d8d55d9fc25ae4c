#pragma once

#include "core/Signal.h"

namespace Quorvex {

struct SkillSelectedSignal : Signal<> {};
struct ResetCareerprogressionViewSignal : Signal<> {};
struct LoadStatsSignal : Signal<> {};
/// True while the career dialog is to count a rated win's trophies up: the lobby shows those from before the match
/// until it is false again, once the dialog has shown the new figure or closed.
struct HoldLobbyTrophiesSignal : Signal<bool> {};

} // namespace Quorvex
