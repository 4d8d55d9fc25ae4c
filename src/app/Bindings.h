#pragma once

namespace Quorvex {

class Context;

/// What lasts as long as the process: the device's services, the loader and the launch manager with what it starts.
void BindProcess(Context& process);

/// Everything else, in a context that a restart of the launch replaces.
void BindGame(Context& context);

} // namespace Quorvex
