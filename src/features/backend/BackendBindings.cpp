#include "features/backend/BackendBindings.h"

#include "features/backend/ServerClock.h"
#include "platform/scene/Context.h"

namespace Quorvex {

void BindBackend(Context& context) {
    context.Bind<IServerClock, ServerClock>();
}

} // namespace Quorvex
