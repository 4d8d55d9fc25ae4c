#pragma once

#include <map>
#include <string_view>

namespace Quorvex::Server {

/// The text of each file of assets/server by its name. The build generates the definition.
const std::map<std::string_view, std::string_view>& BuiltInFiles();

} // namespace Quorvex::Server
