/*
 * Gathers the backend's bindings behind one call: it binds the server clock itself and leaves the
 * rest to functions declared here and defined elsewhere.
 */
#include "features/backend/BackendBindings.h"

#include "features/backend/ServerClock.h"
#include "platform/scene/Context.h"

namespace Quorvex {

void BindVLService(Injector& injector);
void BindGetInitData(Injector& injector);
void BindReception(Injector& injector);

void BindBackend(Context& context) {
    context.Bind<IServerClock, ServerClock>();
    BindVLService(context);
    BindGetInitData(context);
    BindReception(context);
}

} // namespace Quorvex
