/*
 * Declares the single entry point that binds the online game to a context.
 */
#pragma once

#include "platform/scene/Context.h"

namespace Quorvex {

void BindMultiplayer(Context& context);

} // namespace Quorvex
