/*
 * Turns text from a client into a JSON object and reads its members with checks. ParseObject
 * bounds the shape of the raw text before the parser runs. Fields then refers to the parsed
 * object, and its typed getters go through Typed, which looks the key up with Any. Object and List
 * return references into that object or to static defaults, so nothing is copied.
 */
#include "server/support/Fields.h"

#include "server/support/CallError.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Quorvex::Server {
namespace {

// Copying and printing a value recurse, and finding a key of an ordered object takes linear time.
constexpr int MaxDepth = 16;
constexpr int MaxKeys = 1024;

// Counts brackets and colons outside strings without validating: {"a":[1]} reaches depth 2 with
// one key. Malformed text can pass here and is left to the parser.
bool HasBoundedShape(std::string_view text) {
    int depth = 0;
    int keys = 0;
    bool inString = false;
    // The loop ends once the depth reaches 17, so that closing brackets further on cannot bring
    // the count back within the limit.
    for (std::size_t i = 0; i < text.size() && depth <= MaxDepth; ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            // Skips the character after a backslash, so an escaped quote does not end the string.
            i += c == '\\';
        } else {
            depth += (c == '{' || c == '[') - (c == '}' || c == ']');
            keys += c == ':';
        }
    }
    return depth <= MaxDepth && keys <= MaxKeys;
}

} // namespace

Json ParseObject(std::string_view text) {
    if (!HasBoundedShape(text)) {
        throw BadRequest("The JSON is nested too deeply or has too many keys");
    }
    // With exceptions off, malformed text yields a discarded value, which is no object and so gets
    // the same error below.
    Json value = Json::parse(text, nullptr, false);
    if (!value.is_object()) {
        throw BadRequest("Expected a JSON object");
    }
    return value;
}

std::string ToText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Fields::Fields(const Json& object) : object(object) {}

const Json& Fields::Any(std::string_view key) const {
    static const Json null;
    const auto found = object.find(std::string(key));
    return found == object.end() ? null : *found;
}

// `absent` is both the default and the model of the expected type. It may be returned by
// reference, so callers pass statics.
const Json& Fields::Typed(std::string_view key, const Json& absent, std::string_view typeName) const {
    const Json& value = Any(key);
    if (value.is_null()) {
        return absent;
    }
    // The library gives signed, unsigned and floating numbers different types: a parsed 5 is
    // unsigned while the default 0 is signed, so numbers match as a group.
    if (value.type() != absent.type() && !(value.is_number() && absent.is_number())) {
        throw BadRequest(fmt::format("\"{}\" must be {}", key, typeName));
    }
    return value;
}

bool Fields::Has(std::string_view key) const {
    return !Any(key).is_null();
}

bool Fields::Flag(std::string_view key) const {
    static const Json absent = false;
    return Typed(key, absent, "true or false").get<bool>();
}

double Fields::Number(std::string_view key) const {
    static const Json absent = 0;
    return Typed(key, absent, "a number").get<double>();
}

std::int64_t Fields::Integer(std::string_view key, std::int64_t min, std::int64_t max) const {
    const double value = Number(key);
    // A number written as 5.0 is refused because it was parsed as floating. The bounds are
    // compared as doubles, which are exact up to 2^53, well beyond the default maximum. A missing
    // key reads as 0, so a minimum of 1 makes it required.
    if (Any(key).is_number_float() || value < static_cast<double>(min) || value > static_cast<double>(max)) {
        throw BadRequest(fmt::format("\"{}\" must be a whole number from {} to {}", key, min, max));
    }
    return static_cast<std::int64_t>(value);
}

std::string Fields::Text(std::string_view key, std::size_t maxBytes) const {
    static const Json absent = "";
    const auto& text = Typed(key, absent, "a text").get_ref<const std::string&>();
    // Bytes are counted, not characters: 128 letters of two bytes each fill a limit of 256.
    if (text.size() > maxBytes) {
        throw BadRequest(fmt::format("\"{}\" is longer than {} bytes", key, maxBytes));
    }
    return text;
}

const Json& Fields::Object(std::string_view key) const {
    static const Json absent = Json::object();
    return Typed(key, absent, "an object");
}

const Json& Fields::List(std::string_view key) const {
    static const Json absent = Json::array();
    return Typed(key, absent, "a list");
}

} // namespace Quorvex::Server
