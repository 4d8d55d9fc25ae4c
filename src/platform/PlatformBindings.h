#pragma once

namespace Quorvex {

class Injector;

/// Binds the device's services: save files, HTTP, WebSockets, audio output, clipboard and links.
void BindPlatformServices(Injector& injector);

} // namespace Quorvex
