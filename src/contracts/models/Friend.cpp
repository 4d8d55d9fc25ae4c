#include "contracts/models/Friend.h"

#include <nlohmann/json.hpp>

namespace Quorvex {

std::string FriendsSubOp::ToJson() const {
    return nlohmann::ordered_json{{"friendIds", friendIds}, {"subOp", subOp}}.dump();
}

} // namespace Quorvex
