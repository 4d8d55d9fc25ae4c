#pragma once

namespace Quorvex {

/// The project's version, such as "1.0.1".
const char* AppVersion();

} // namespace Quorvex
