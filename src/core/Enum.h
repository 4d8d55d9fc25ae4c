#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares, at namespace scope, an `enum class` that knows its names:
///
///     QUORVEX_ENUM(AppEvent, PAUSED, RESUMED, QUIT = 5);
///
/// Explicit values must be decimal literals. A keyword takes a trailing underscore (`friend_` is "friend").
#define QUORVEX_ENUM(Name, ...)                                                                                        \
    enum class Name { __VA_ARGS__ };                                                                                   \
    [[maybe_unused]] constexpr std::string_view EnumSource(Name) {                                                     \
        return #__VA_ARGS__;                                                                                           \
    }                                                                                                                  \
    static_assert(true)

namespace Quorvex {

template <class E>
concept NamedEnum = requires(E value) { EnumSource(value); };

/// The names and numbers of one enumeration, in the order they were declared.
class EnumTable {
public:
    struct Row {
        std::string_view name;
        int value;
    };

    template <NamedEnum E>
    static const EnumTable& Of() {
        static const EnumTable table(EnumSource(E{}));
        return table;
    }

    /// An unlisted value is named by its number.
    std::string Name(int value) const;
    std::optional<int> Value(std::string_view name) const;

    std::vector<Row> rows;

private:
    explicit EnumTable(std::string_view source);
};

template <NamedEnum E>
std::string ToString(E value) {
    return EnumTable::Of<E>().Name(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = EnumTable::Of<E>().Value(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& row : EnumTable::Of<E>().rows)
        values.push_back(static_cast<E>(row.value));
    return values;
}

} // namespace Quorvex
