#pragma once

#include <string>

/// Hosts, links and service keys. The game's own values are in assets/settings.json; a "settings.json" in the profile
/// folder overrides any of them.
namespace Quorvex::DeploymentSettings {

/// Throws std::out_of_range for a key that neither file has.
std::string Get(const std::string& key);

} // namespace Quorvex::DeploymentSettings
