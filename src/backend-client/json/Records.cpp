/*
 * Checks JSON text against limits of size and shape, parses it, and moves values between the tree
 * and typed records. The header's templates walk a record's field table: TakeKey yields the next
 * key, WithMember finds that member, and the Read overload for the field's type checks and stores
 * it. Writing takes the same path through NewMember and Write. A value of the wrong type or range
 * throws MalformedJson and ends the whole read, while a missing or null member leaves its field
 * untouched.
 */
#include "backend-client/json/Records.h"

#include "backend-client/json/PropertyDictionary.h"
#include "utils/TimeUtil.h"
#include "wire/Calls.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

namespace VeltriaSDK {
namespace {

// An object that keeps its order finds a key by search, so reading one with very many keys would stall the game.
constexpr int MaxMembers = 10'000;
constexpr std::int64_t EarliestTimestamp = -62'135'596'800'000; // 0001-01-01
constexpr std::int64_t LatestTimestamp = 253'402'300'799'999;   // 9999-12-31
// Up to 2^53 a double holds each whole number exactly; beyond it neighbours merge, so a larger
// float is refused as an integer.
constexpr double LargestExactInteger = 9'007'199'254'740'992.0;

void Require(bool condition, const char* expectation) {
    if (!condition) throw MalformedJson(std::string("expected ") + expectation);
}

// Copying and printing a tree recurse, so its shape is checked before it is built.
void CheckShape(std::string_view text) {
    std::vector<int> members; // of each open object or array
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char letter = text[i];
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string.
            if (letter == '\\') ++i;
            inString = letter != '"';
        } else if (letter == '"') {
            inString = true;
        } else if (letter == '{' || letter == '[') {
            members.push_back(0);
            Require(std::ssize(members) <= Quorvex::Wire::MaxJsonDepth, "less nesting");
        } else if (!members.empty() && (letter == '}' || letter == ']')) {
            members.pop_back();
        } else if (!members.empty() && letter == ':') {
            // Outside a string a colon follows a key, so colons count keys, duplicates included:
            // {"a":{"b":1,"c":2}} counts 1 for the outer object and 2 for the inner.
            Require(++members.back() <= MaxMembers, "fewer keys");
        }
    }
}

template <class Integer>
Integer ReadInteger(const Json& json) {
    const auto narrow = [](auto wide) {
        Require(std::in_range<Integer>(wide), "a number in range");
        return static_cast<Integer>(wide);
    };
    // Unsigned is tested first because is_number_integer is true for it as well, and a value above
    // the int64 range would be misread there.
    if (json.is_number_unsigned()) return narrow(json.get<std::uint64_t>());
    if (json.is_number_integer()) return narrow(json.get<std::int64_t>());
    Require(json.is_number_float(), "an integer");
    const double number = json.get<double>();
    // 3.0 passes and 3.5 does not. The bound must hold before the cast, which is undefined for a
    // double outside the int64 range.
    Require(number == std::trunc(number) && std::abs(number) <= LargestExactInteger, "an integer");
    return narrow(static_cast<std::int64_t>(number));
}

// Gives the minutes east of UTC: "+05:30" is 330 and "-08:00" is -480. An empty zone counts as
// UTC.
std::int64_t ZoneOffsetMinutes(const char* zone) {
    if (*zone == '\0' || std::string_view(zone) == "Z") return 0;
    unsigned hours = 0;
    unsigned minutes = 0;
    Require((*zone == '+' || *zone == '-') && std::sscanf(zone + 1, "%2u:%2u", &hours, &minutes) == 2, "a time zone");
    // 60LL makes the sum signed; with unsigned operands alone the factor -1 would wrap.
    return (*zone == '-' ? -1 : 1) * (hours * 60LL + minutes);
}

std::int64_t ParseIso8601(const std::string& text) {
    using namespace std::chrono;
    unsigned y = 0, m = 0, d = 0, hour = 0, minute = 0, second = 0;
    int length = 0;
    // %n stores the length read but is not counted in the result, so a full match gives 6.
    const int found =
        std::sscanf(text.c_str(), "%4u-%2u-%2uT%2u:%2u:%2u%n", &y, &m, &d, &hour, &minute, &second, &length);
    const year_month_day date{year(static_cast<int>(y)), month(m), day(d)};
    // date.ok() refuses days such as February 30. Second 60, a leap second, is let in and rolls
    // over into the next minute.
    Require(found == 6 && date.ok() && hour < 24 && minute < 60 && second <= 60, "a date-time");

    milliseconds time = sys_days(date).time_since_epoch() + hours(hour) + minutes(minute) + seconds(second);
    const char* rest = text.c_str() + length;
    if (*rest == '.') {
        // Digits past the third weigh 0: ".123456" adds 100, 20 and 3 milliseconds. The loop
        // leaves rest at the zone.
        for (int weight = 100; *++rest >= '0' && *rest <= '9'; weight /= 10)
            time += milliseconds((*rest - '0') * weight);
    }
    // Subtracting the offset gives UTC: 1970-01-01T02:00:00.25+02:00 becomes 250.
    return (time - minutes(ZoneOffsetMinutes(rest))).count();
}

} // namespace

Json ParseJson(std::string_view text) {
    Require(text.size() <= Quorvex::Wire::MaxReplyBytes, "a shorter text");
    CheckShape(text);
    Json json = Json::parse(text, nullptr, false);
    Require(!json.is_discarded(), "JSON");
    return json;
}

std::string DumpJson(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void RecordCodec::Read(const Json& json, bool& value) {
    Require(json.is_boolean(), "true or false");
    value = json.get<bool>();
}

void RecordCodec::Read(const Json& json, int& value) {
    value = ReadInteger<int>(json);
}

void RecordCodec::Read(const Json& json, std::uint32_t& value) {
    value = ReadInteger<std::uint32_t>(json);
}

void RecordCodec::Read(const Json& json, std::int64_t& value) {
    value = ReadInteger<std::int64_t>(json);
}

void RecordCodec::Read(const Json& json, float& value) {
    const auto wide = Value<double>(json);
    // The range is checked while the value is still a double, because 1e39 has no float to be cast
    // to.
    Require(std::abs(wide) <= std::numeric_limits<float>::max(), "a number in range");
    value = static_cast<float>(wide);
}

void RecordCodec::Read(const Json& json, double& value) {
    Require(json.is_number(), "a number");
    value = json.get<double>();
}

void RecordCodec::Read(const Json& json, std::string& value) {
    Require(json.is_string(), "a text");
    value = json.get<std::string>();
}

void RecordCodec::Read(const Json& json, Quorvex::DateTime& value) {
    const auto timestamp = json.is_string() ? ParseIso8601(json.get<std::string>()) : Value<std::int64_t>(json);
    // The limits hold for texts too: 0001-01-01T00:00:00+01:00 lies an hour before the earliest
    // and throws.
    Require(timestamp >= EarliestTimestamp && timestamp <= LatestTimestamp, "a date-time in range");
    value = Quorvex::TimeUtil::ToDateTime(timestamp);
}

void RecordCodec::Read(const Json& json, PropertyDictionary& value) {
    value = PropertyDictionary(json);
}

void RecordCodec::Write(Json& json, bool value) {
    json = value;
}

void RecordCodec::Write(Json& json, int value) {
    json = value;
}

void RecordCodec::Write(Json& json, std::int64_t value) {
    json = value;
}

void RecordCodec::Write(Json& json, double value) {
    json = value;
}

void RecordCodec::Write(Json& json, const std::string& value) {
    json = value;
}

void RecordCodec::WithParsed(std::string_view text, const std::function<void(const Json&)>& read) {
    // The tree lives only for this call, so the callback must not keep a reference into it.
    read(ParseJson(text));
}

std::string RecordCodec::Written(const std::function<void(Json&)>& write) {
    Json json;
    write(json);
    return DumpJson(json);
}

std::string_view RecordCodec::TakeKey(std::string_view& keys) {
    const std::string_view key = keys.substr(0, keys.find(','));
    // "id, fullName" yields "id" and leaves "fullName". After the last key the search gives npos,
    // which min turns into the remaining size, so the list ends up empty.
    keys.remove_prefix(std::min(keys.find_first_not_of(", ", key.size()), keys.size()));
    return key;
}

bool RecordCodec::IsNull(const Json& json) {
    return json.is_null();
}

void RecordCodec::WithMember(const Json& object, std::string_view key, const std::function<void(const Json&)>& read) {
    Require(object.is_object(), "an object");
    const auto member = object.find(std::string(key));
    if (member == object.end() || member->is_null()) return;
    try {
        read(*member);
    } catch (const MalformedJson& error) {
        // Each level puts its key in front, so a bad date in a friend's profile reads "profile:
        // created: expected a date-time".
        throw MalformedJson(std::string(key) + ": " + error.what());
    }
}

// Null elements are passed on: a list of optionals keeps them as absent entries, a list of plain
// texts throws.
void RecordCodec::EachElement(const Json& array, const std::function<void(const Json&)>& read) {
    Require(array.is_array(), "a list");
    for (const Json& element : array)
        read(element);
}

void RecordCodec::EachMember(const Json& object, const std::function<void(const std::string&, const Json&)>& read) {
    Require(object.is_object(), "an object");
    for (auto member = object.begin(); member != object.end(); ++member) {
        // A null member is skipped, so {"gold":5,"gems":null} gives a map with one entry.
        if (!member->is_null()) read(member.key(), *member);
    }
}

void RecordCodec::MakeArray(Json& json) {
    json = Json::array();
}

void RecordCodec::MakeObject(Json& json) {
    json = Json::object();
}

Json& RecordCodec::NewElement(Json& array) {
    return array.emplace_back();
}

Json& RecordCodec::NewMember(Json& object, std::string_view key) {
    // The new member is null until it is written, so an absent optional stays as a null, which
    // WithMember takes for missing when it is read back.
    return object[std::string(key)];
}

} // namespace VeltriaSDK
