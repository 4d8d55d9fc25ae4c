#pragma once

namespace Quorvex {

class Context;

/// For the process's own context: the loader, the launch manager with its consent screen, and the choice of backend.
void BindLaunch(Context& process);

/// For the game's context: the navigator, the start-up, the application's events and the system screens.
void BindFramework(Context& context);

} // namespace Quorvex
