#pragma once

// For .cpp files only: JSON conversions for records whose member names are their keys.

#include "core/Json.h"
#include "wire/PlayerData.h"

#include <nlohmann/json.hpp>

#define QUORVEX_FOR_EACH_MEMBER(action, ...) NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(action, __VA_ARGS__))
#define QUORVEX_WRITE_MEMBER(member) json[#member] = record.member;
#define QUORVEX_READ_MEMBER(member) Quorvex::Server::ReadMember(json, #member, record.member, required);

#define QUORVEX_RECORD_READER(Type, allRequired, ...)                                                                  \
    void from_json(const Json& json, Type& record) {                                                                   \
        constexpr bool required = allRequired;                                                                         \
        QUORVEX_FOR_EACH_MEMBER(QUORVEX_READ_MEMBER, __VA_ARGS__)                                                      \
    }

/// A record that the server stores or sends. A missing key keeps the member's default, so members can be added.
#define QUORVEX_STORED_RECORD(Type, ...)                                                                               \
    void to_json(Json& json, const Type& record){                                                                      \
        QUORVEX_FOR_EACH_MEMBER(QUORVEX_WRITE_MEMBER, __VA_ARGS__)} QUORVEX_RECORD_READER(Type, false, __VA_ARGS__)

/// A stored record whose keys the wire lists (`wire/PlayerData.h`): its members are among them.
#define QUORVEX_WIRE_RECORD(Type, keys, ...)                                                                           \
    static_assert(::Quorvex::Wire::PlayerData::ListsAll(keys, #__VA_ARGS__), "A member is not among the wire's keys"); \
    QUORVEX_STORED_RECORD(Type, __VA_ARGS__)

/// The same, for one that writes every key that the wire lists, in its order.
#define QUORVEX_FULL_WIRE_RECORD(Type, keys, ...)                                                                      \
    static_assert(::Quorvex::Wire::PlayerData::SameKeys(keys, #__VA_ARGS__), "The members are not the wire's keys");   \
    QUORVEX_STORED_RECORD(Type, __VA_ARGS__)

/// A record of the configuration. Every key is required.
#define QUORVEX_CONFIG_RECORD(Type, ...) QUORVEX_RECORD_READER(Type, true, __VA_ARGS__)

namespace Quorvex::Server {

/// Errors name the keys that lead to the fault.
template <class T>
void ReadMember(const Json& json, const std::string& key, T& member, bool required) {
    const auto found = json.find(key);
    if (found == json.end()) {
        if (required) {
            throw std::runtime_error("\"" + key + "\" is missing");
        }
        return;
    }
    try {
        found->get_to(member);
    } catch (const std::exception& error) {
        throw std::runtime_error("in \"" + key + "\": " + error.what());
    }
}

} // namespace Quorvex::Server
