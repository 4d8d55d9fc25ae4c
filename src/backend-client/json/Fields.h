#pragma once

#include "utils/OrderedDictionary.h"
#include "wire/PlayerData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

/// A record's field table, read by json/Records.h: the members that travel as JSON, and their keys in the same order.
/// `FieldsOf(record)` ties them. It is a template so that the tuple of references, whose type checks are costly for a
/// long record, is only made in the files that read or write the record, not in every file that includes it.
#define VELTRIA_KEYED_FIELDS(keys, ...)                                                                                \
    static constexpr std::string_view fieldKeys = keys;                                                                \
    template <class Self>                                                                                              \
    static auto FieldsOf(Self& self) {                                                                                 \
        return std::tie(VELTRIA_EXPAND(VELTRIA_MEMBERS_OF(__VA_ARGS__)));                                              \
    }

// `self.` before each member name, for up to 64 of them; a longer table does not compile.
#define VELTRIA_MEMBERS_OF(member, ...) self.member __VA_OPT__(, VELTRIA_MEMBERS_AGAIN VELTRIA_PARENTHESES(__VA_ARGS__))
#define VELTRIA_MEMBERS_AGAIN() VELTRIA_MEMBERS_OF
#define VELTRIA_PARENTHESES ()
#define VELTRIA_EXPAND(...) VELTRIA_EXPAND_16(VELTRIA_EXPAND_16(VELTRIA_EXPAND_16(VELTRIA_EXPAND_16(__VA_ARGS__))))
#define VELTRIA_EXPAND_16(...) VELTRIA_EXPAND_4(VELTRIA_EXPAND_4(VELTRIA_EXPAND_4(VELTRIA_EXPAND_4(__VA_ARGS__))))
#define VELTRIA_EXPAND_4(...) VELTRIA_EXPAND_1(VELTRIA_EXPAND_1(VELTRIA_EXPAND_1(VELTRIA_EXPAND_1(__VA_ARGS__))))
#define VELTRIA_EXPAND_1(...) __VA_ARGS__

/// The field table of a record whose keys are the names of its members.
#define VELTRIA_FIELDS(...) VELTRIA_KEYED_FIELDS(#__VA_ARGS__, __VA_ARGS__)

/// The same, for a record whose keys the wire lists (`wire/PlayerData.h`): its members are exactly those, in order.
#define VELTRIA_WIRE_FIELDS(keys, ...)                                                                                 \
    static_assert(::Quorvex::Wire::PlayerData::SameKeys(keys, #__VA_ARGS__), "The members are not the wire's keys");   \
    VELTRIA_KEYED_FIELDS(keys, __VA_ARGS__)

namespace VeltriaSDK {

template <class T>
using Map = Quorvex::OrderedDictionary<std::string, T>;

// A missing key leaves these absent, which differs from empty. A text is optional where its absence means something.
template <class T>
using OptionalMap = std::optional<Map<T>>;
template <class T>
using OptionalList = std::optional<std::vector<T>>;
using OptionalText = std::optional<std::string>;

} // namespace VeltriaSDK
