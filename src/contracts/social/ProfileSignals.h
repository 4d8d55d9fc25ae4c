#pragma once

#include "contracts/models/ProfileVO.h"
#include "core/Signal.h"

#include <string>

namespace Quorvex {

struct LoadOwnProfileSignal : Signal<> {}; ///< Sends the player's profile and league to the views again.
struct UpdateProfileSignal : Signal<ProfileVO> {};
struct UpdateTrophiesSignal : Signal<int> {};
struct ChangeUserDetailsSignal : Signal<std::string> {}; ///< The new display name.
struct MoodUpdateViewSignal : Signal<int> {};            ///< Emoji id.
struct PlayerProfilePicTappedSignal : Signal<> {};

} // namespace Quorvex
