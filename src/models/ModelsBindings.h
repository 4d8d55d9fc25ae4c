#pragma once

namespace Quorvex {

class Injector;

/// Binds every interface of contracts/models. Call it once ILocalDataService and IServerClock are bound.
void BindModels(Injector& injector);

} // namespace Quorvex
