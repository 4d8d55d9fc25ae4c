#pragma once

#include "backend-client/json/Fields.h"
#include "core/Json.h"

#include <functional>
#include <stdexcept>

namespace Quorvex {
struct DateTime;
}

namespace VeltriaSDK {

using Quorvex::Json;
class PropertyDictionary;

/// JSON that is cut short, too large, too deep or of the wrong type. The message never quotes the input.
struct MalformedJson : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Parses text from outside within the protocol's limits, or throws MalformedJson.
Json ParseJson(std::string_view text);
/// Compact JSON text; bytes that are not UTF-8 are replaced.
std::string DumpJson(const Json& json);

template <class T>
concept Record = requires { T::fieldKeys; };

/// Reads and writes any record through its field table.
struct RecordCodec {
    static void Read(const Json& json, bool& value);
    static void Read(const Json& json, int& value);
    static void Read(const Json& json, std::uint32_t& value);
    static void Read(const Json& json, std::int64_t& value);
    static void Read(const Json& json, float& value);
    static void Read(const Json& json, double& value);
    static void Read(const Json& json, std::string& value);
    static void Read(const Json& json, Quorvex::DateTime& value);
    static void Read(const Json& json, PropertyDictionary& value);

    template <class T>
    static void Read(const Json& json, std::optional<T>& value) {
        if (!IsNull(json)) Read(json, value.emplace());
    }

    template <class T>
    static void Read(const Json& json, std::vector<T>& list) {
        EachElement(json, [&](const Json& element) { list.push_back(Value<T>(element)); });
    }

    template <class T>
    static void Read(const Json& json, Map<T>& map) {
        EachMember(json, [&](const std::string& key, const Json& member) { map.Set(key, Value<T>(member)); });
    }

    /// A record's reader and writer are defined in json/RecordDefinitions.h, so that each is compiled once: those of
    /// the models' records in models/Records.cpp, that of a record of one file in that file.
    template <Record T>
    static void Read(const Json& json, T& record);

    template <class T>
    static void ReadMember(const Json& object, std::string_view key, T& field) {
        WithMember(object, key, [&](const Json& member) { Read(member, field); });
    }

    template <class T>
    static T Value(const Json& json) {
        T value{};
        Read(json, value);
        return value;
    }

    static void Write(Json& json, bool value);
    static void Write(Json& json, int value);
    static void Write(Json& json, std::int64_t value);
    static void Write(Json& json, double value);
    static void Write(Json& json, const std::string& value);

    template <class T>
    static void Write(Json& json, const std::optional<T>& value) {
        if (value) Write(json, *value);
    }

    template <class T>
    static void Write(Json& json, const std::vector<T>& list) {
        MakeArray(json);
        for (const T& element : list)
            Write(NewElement(json), element);
    }

    template <class T>
    static void Write(Json& json, const Map<T>& map) {
        MakeObject(json);
        for (const auto& [key, member] : map)
            Write(NewMember(json, key), member);
    }

    template <Record T>
    static void Write(Json& json, const T& record);

    static void WithParsed(std::string_view text, const std::function<void(const Json&)>& read);
    static std::string Written(const std::function<void(Json&)>& write);

private:
    static std::string_view TakeKey(std::string_view& keys);
    static bool IsNull(const Json& json);
    static void WithMember(const Json& object, std::string_view key, const std::function<void(const Json&)>& read);
    static void EachElement(const Json& array, const std::function<void(const Json&)>& read);
    static void EachMember(const Json& object, const std::function<void(const std::string&, const Json&)>& read);
    static void MakeArray(Json& json);
    static void MakeObject(Json& json);
    static Json& NewElement(Json& array);
    static Json& NewMember(Json& object, std::string_view key);
};

/// A record, or a list, map or optional of records or plain values. Throws MalformedJson.
template <class T>
T FromJson(const Json& json) {
    return RecordCodec::Value<T>(json);
}

template <class T>
T FromJsonText(std::string_view text) {
    T value{};
    RecordCodec::WithParsed(text, [&](const Json& json) { RecordCodec::Read(json, value); });
    return value;
}

/// One member of an object; a missing or null one gives zero, false or absent.
template <class T>
T MemberOf(const Json& object, std::string_view key) {
    T value{};
    RecordCodec::ReadMember(object, key, value);
    return value;
}

template <class T>
std::string ToJsonText(const T& value) {
    return RecordCodec::Written([&](Json& json) { RecordCodec::Write(json, value); });
}

} // namespace VeltriaSDK
