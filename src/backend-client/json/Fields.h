#pragma once

#include "utils/OrderedDictionary.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

/// A record's field table, read by json/Records.h: the members that travel as JSON, and their keys in the same order.
#define VELTRIA_KEYED_FIELDS(keys, ...)                                                                                \
    static constexpr std::string_view fieldKeys = keys;                                                                \
    auto Fields() {                                                                                                    \
        return std::tie(__VA_ARGS__);                                                                                  \
    }                                                                                                                  \
    auto Fields() const {                                                                                              \
        return std::tie(__VA_ARGS__);                                                                                  \
    }

/// The field table of a record whose keys are the names of its members.
#define VELTRIA_FIELDS(...) VELTRIA_KEYED_FIELDS(#__VA_ARGS__, __VA_ARGS__)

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
