#pragma once

#include "platform/Picture.h"

namespace Quorvex {

/// The capture with the logo blended into its top left corner. A logo that would cover much of it is made smaller.
Picture StampLogo(const Picture& capture, const Picture& logo);

} // namespace Quorvex
