#include "features/backend/BackendBindings.h"

#include "platform/scene/Context.h"

namespace Quorvex {

void BindBackend(Context&) {}

} // namespace Quorvex
