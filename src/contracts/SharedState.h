#pragma once

namespace Quorvex {

class Injector;

/// Binds the concrete objects that the contracts define, which belong to no one feature.
void BindSharedState(Injector& injector);

} // namespace Quorvex
