#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Quorvex {

/// Key order carries meaning in the backend's documents. Source files include <nlohmann/json.hpp> for the definition.
using Json = nlohmann::ordered_json;

/// A value handed over whole (core/SharedJson.h).
struct SharedJson;

} // namespace Quorvex
