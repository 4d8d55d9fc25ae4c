#pragma once

namespace Quorvex {

/// False in tests and tools, which must neither make a sound nor start another application.
bool HasDisplay();

} // namespace Quorvex
