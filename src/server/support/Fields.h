#pragma once

#include "core/Json.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace Quorvex::Server {

inline constexpr std::int64_t MaxAmount = std::numeric_limits<std::int32_t>::max();

/// Parses text from a client. Throws `CallError` unless it is a JSON object of bounded depth.
Json ParseObject(std::string_view text);

/// JSON text for a client; bytes that are not UTF-8 are replaced.
std::string ToText(const Json& value);

/// Checked access to an object from a client, which must outlive this view.
/// A missing or null key reads as empty, zero or false; a wrong type or size throws `CallError`.
class Fields {
public:
    static constexpr std::size_t ShortText = 256;
    static constexpr std::size_t LongText = 16 * 1024;

    explicit Fields(const Json& object);
    explicit Fields(Json&&) = delete;

    bool Has(std::string_view key) const;
    bool Flag(std::string_view key) const;
    double Number(std::string_view key) const;
    std::int64_t Integer(std::string_view key, std::int64_t min = 0, std::int64_t max = MaxAmount) const;
    std::string Text(std::string_view key, std::size_t maxBytes = ShortText) const;
    const Json& Object(std::string_view key) const;
    const Json& List(std::string_view key) const;
    /// The value whatever its type.
    const Json& Any(std::string_view key) const;

private:
    const Json& Typed(std::string_view key, const Json& absent, std::string_view typeName) const;

    const Json& object;
};

} // namespace Quorvex::Server
