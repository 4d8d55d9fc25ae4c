#pragma once

namespace Quorvex {

class Injector;

/// Binds the audio and localisation services.
void BindSettingsServices(Injector& injector);

} // namespace Quorvex
