#include "features/cpu/CPUBindings.h"

#include "features/cpu/GameLogicBindings.h"
#include "platform/scene/Context.h"

namespace Quorvex {

void BindCPU(Context& context) {
    CPU::BindGameLogic(context);
}

} // namespace Quorvex
