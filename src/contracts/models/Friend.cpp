/*
 * Turns a friends request into JSON text with its ids and sub-operation.
 */
#include "contracts/models/Friend.h"

#include "core/Json.h"

#include <nlohmann/json.hpp>

namespace Quorvex {

std::string FriendsSubOp::ToJson() const {
    return Json{{"friendIds", friendIds}, {"subOp", subOp}}.dump();
}

} // namespace Quorvex
