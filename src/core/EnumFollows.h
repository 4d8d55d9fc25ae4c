#pragma once

#include "core/Enum.h"

#include <functional>
#include <string_view>

namespace Quorvex {
namespace EnumNames {

constexpr bool IsSpace(char letter) {
    return letter == ' ' || letter == '\n' || letter == '\t';
}

/// The name that a declaration such as " CASTLE_KING_SIDE = 3" gives.
constexpr std::string_view NameIn(std::string_view declaration) {
    declaration = declaration.substr(0, declaration.find('='));
    while (!declaration.empty() && IsSpace(declaration.front()))
        declaration.remove_prefix(1);
    while (!declaration.empty() && IsSpace(declaration.back()))
        declaration.remove_suffix(1);
    return declaration;
}

/// Takes the first declaration off an enumeration's source, such as "CASTLE_KING_SIDE = 3, PROMOTION", and gives
/// its name.
constexpr std::string_view TakeName(std::string_view& source) {
    const std::size_t comma = source.find(',');
    const std::string_view declaration = source.substr(0, comma);
    source = comma == std::string_view::npos ? std::string_view{} : source.substr(comma + 1);
    return NameIn(declaration);
}

/// Whether an enumerator's name is the other name, read in upper case with its words apart ("castleKingSide" reads
/// "CASTLE_KING_SIDE").
constexpr bool Reads(std::string_view enumerator, std::string_view name) {
    std::size_t at = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char letter = name[i];
        const bool isLower = letter >= 'a' && letter <= 'z';
        if (i > 0 && letter >= 'A' && letter <= 'Z' && name[i - 1] >= 'a' && name[i - 1] <= 'z') {
            if (at >= enumerator.size() || enumerator[at++] != '_') return false;
        }
        if (at >= enumerator.size() || enumerator[at++] != (isLower ? letter - 'a' + 'A' : letter)) return false;
    }
    return at == enumerator.size();
}

} // namespace EnumNames

/// Whether the enumerators of `E` after its first are these names, in this order: for a compile-time check that an
/// enumeration follows a table that another side reads too. A name in camel case counts as its upper-case form.
template <NamedEnum E, class Names, class Projection = std::identity>
constexpr bool EnumFollows(const Names& names, Projection projection = {}) {
    std::string_view rest = EnumSource(E{});
    EnumNames::TakeName(rest);
    for (const auto& entry : names) {
        if (rest.empty() || !EnumNames::Reads(EnumNames::TakeName(rest), std::invoke(projection, entry))) return false;
    }
    return rest.empty();
}

/// Whether `E` has an enumerator of exactly this name: for a compile-time check that a name which another side
/// speaks is one that the enumeration parses.
template <NamedEnum E>
constexpr bool EnumDeclares(std::string_view name) {
    for (std::string_view rest = EnumSource(E{}); !rest.empty();) {
        if (EnumNames::TakeName(rest) == name) return true;
    }
    return false;
}

} // namespace Quorvex
