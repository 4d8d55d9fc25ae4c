#pragma once

#include "core/Json.h"

#include <nlohmann/json.hpp>

namespace Quorvex {

/// A value handed over whole, as a server in the caller's process hands it a call's result rather than its text.
struct SharedJson {
    Json value;
};

} // namespace Quorvex
