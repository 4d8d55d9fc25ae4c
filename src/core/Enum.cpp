/*
 * Parses the text of an enumerator list into rows of name and number, which the lookups search in
 * order of declaration. The names are views into that text, so it must outlive the table.
 */
#include "core/Enum.h"

#include <algorithm>

namespace Quorvex {

namespace {

constexpr std::string_view ESCAPED_KEYWORDS[] = {"class_", "default_", "delete_", "friend_", "new_"};

std::string_view Trim(std::string_view text) {
    while (text.starts_with(' '))
        text.remove_prefix(1);
    while (text.ends_with(' '))
        text.remove_suffix(1);
    return text;
}

} // namespace

EnumTable::EnumTable(std::string_view source) {
    int value = 0;
    while (!Trim(source).empty()) {
        const auto entry = source.substr(0, source.find(','));
        // The last entry has no comma to drop, hence the `min`.
        source.remove_prefix(std::min(entry.size() + 1, source.size()));

        const auto equals = entry.find('=');
        // An explicit value also restarts the count: `A, B = 5, C` gives 0, 5 and 6.
        if (equals != entry.npos) value = std::stoi(std::string(entry.substr(equals + 1)));
        auto name = Trim(entry.substr(0, equals));
        if (std::ranges::count(ESCAPED_KEYWORDS, name) > 0) name.remove_suffix(1);
        rows.push_back({name, value++});
    }
}

std::string EnumTable::Name(int value) const {
    // When names share a number, the first declared wins.
    const auto row = std::ranges::find(rows, value, &Row::value);
    return row == rows.end() ? std::to_string(value) : std::string(row->name);
}

std::optional<int> EnumTable::Value(std::string_view name) const {
    const auto row = std::ranges::find(rows, name, &Row::name);
    return row == rows.end() ? std::nullopt : std::optional(row->value);
}

} // namespace Quorvex
