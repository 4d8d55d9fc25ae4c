/*
 * Declares the one function that binds the game screen into a context.
 */
#pragma once

#include "platform/scene/Context.h"

namespace Quorvex::CPU {

void BindGameScreen(Context& context);

} // namespace Quorvex::CPU
