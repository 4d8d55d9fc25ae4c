#pragma once

#include "contracts/models/ProfileVO.h"
#include "contracts/social/LongPlayStatus.h"
#include "core/Signal.h"

#include <string>

namespace Quorvex {

struct ShowProfileDialogSignal : Signal<std::string, LongPlayStatus> {}; ///< Player id, status of the tapped bar.
struct UpdateProfileDialogSignal : Signal<ProfileDialogVO> {};

} // namespace Quorvex
