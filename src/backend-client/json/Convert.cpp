/*
 * Turns one JSON value into another plain type, also where the strict readers behind FromJson
 * would throw. ToLong is the common path: ToInt narrows its result, and ToFloat and ToBoolean hand
 * it whatever is neither text nor number. Objects and lists fail there; only ToString takes them,
 * as JSON text.
 */
#include "backend-client/json/Convert.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace VeltriaSDK::Convert {
namespace {

std::string Trimmed(const Json& value) {
    std::string text = value.get<std::string>();
    text.erase(text.find_last_not_of(' ') + 1);
    return text.erase(0, text.find_first_not_of(' '));
}

template <class Number>
Number ParseNumber(const Json& value) {
    const std::string text = Trimmed(value);
    const char* const last = text.data() + text.size();
    Number number{};
    // from_chars accepts no leading plus, so it is stepped over: "+12" gives 12.
    const auto [end, error] = std::from_chars(text.data() + (text.starts_with('+') ? 1 : 0), last, number);
    // The parse must reach the end, so "12abc" fails, and so does "2.5" as an integer.
    if (error != std::errc() || end != last) throw MalformedJson("expected a number");
    return number;
}

} // namespace

std::int64_t ToLong(const Json& value) {
    if (value.is_null()) return 0;
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    if (value.is_string()) return ParseNumber<std::int64_t>(value);
    // nearbyint rounds halves to the even neighbour.
    return FromJson<std::int64_t>(value.is_number_float() ? Json(std::nearbyint(value.get<double>())) : value);
}

int ToInt(const Json& value) {
    // The second conversion checks the range: 3000000000 throws and does not wrap.
    return FromJson<int>(ToLong(value));
}

float ToFloat(const Json& value) {
    if (value.is_string()) return ParseNumber<float>(value);
    return value.is_number() ? FromJson<float>(value) : static_cast<float>(ToLong(value));
}

bool ToBoolean(const Json& value) {
    // A number is compared as it is, since ToLong would round 0.5 to 0 and make it false.
    if (!value.is_string()) return value.is_number() ? value.get<double>() != 0 : ToLong(value) != 0;
    std::string text = Trimmed(value);
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    if (text != "true" && text != "false") throw MalformedJson("expected true or false");
    return text == "true";
}

std::string ToString(const Json& value) {
    if (value.is_null()) return {};
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    return value.is_string() ? value.get<std::string>() : DumpJson(value);
}

} // namespace VeltriaSDK::Convert
