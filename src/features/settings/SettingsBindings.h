#pragma once

namespace Quorvex {

class Context;

/// What outlives a restart of the context.
void BindSettingsProcess(Context& process);
void BindSettings(Context& context);

} // namespace Quorvex
