#pragma once

#include "core/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvex::Server {

/// A search for a room, such as `C0 BETWEEN 1300 AND 1700 AND C1 = 'Random3'`. It only looks like SQL.
class RoomFilter {
public:
    /// Throws `CallError` for anything but `BETWEEN` and `=` terms joined by `AND`.
    explicit RoomFilter(std::string_view text);

    bool Matches(const Json& roomProperties) const;

    /// No room has a property for this term, so it is kept apart: it marks the room that the search makes.
    bool speedChess = false;

private:
    struct Term {
        std::string property;
        std::optional<std::string> text;
        std::int64_t min = 0;
        std::int64_t max = 0;
    };

    std::vector<Term> terms;
};

} // namespace Quorvex::Server
