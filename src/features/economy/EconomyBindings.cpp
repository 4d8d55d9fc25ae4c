#include "features/economy/EconomyBindings.h"

#include "platform/scene/Context.h"

namespace Quorvex {

void BindEconomy(Context&) {}

} // namespace Quorvex
