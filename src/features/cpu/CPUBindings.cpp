#include "features/cpu/CPUBindings.h"

#include "platform/scene/Context.h"

namespace Quorvex {

void BindCPU(Context&) {}

} // namespace Quorvex
