#pragma once

#include "backend-client/json/Records.h"

#include <memory>

namespace VeltriaSDK {

/// A free-form JSON object with typed reads that fall back to a default. A copy is cheap and independent.
class PropertyDictionary {
public:
    static constexpr char defaultString[] = "unassigned";

    PropertyDictionary();
    /// Throws MalformedJson for anything but an object.
    explicit PropertyDictionary(const Json& object);

    /// Parses an object, also one that was encoded a second time as a JSON string. Throws MalformedJson.
    static PropertyDictionary DeserializeJson(std::string_view text);

    const Json& AsJson() const { return *root; }
    std::vector<std::string> Keys() const;
    bool ContainsKey(const std::string& key) const;
    void Set(const std::string& key, const Json& value);
    /// Adds or overwrites every key of `changed`.
    void Merge(const PropertyDictionary& changed);

    /// The object under a key of `dict`, or of the root. A key that is present also moves the cursor there.
    std::optional<PropertyDictionary> GetPropertySet(const std::string& key, const PropertyDictionary* dict = nullptr);

    // These read at the cursor, which starts at the root. Only a missing key gives the fallback; numbers, texts and
    // flags convert into one another, and a value that does not throws MalformedJson.
    std::int64_t GetLong(const std::string& key, std::int64_t fallback = 0) const;
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    bool GetBoolean(const std::string& key, bool fallback = false) const;
    std::string GetString(const std::string& key, const std::string& fallback = defaultString) const;

    template <class T>
    OptionalList<T> GetList(const std::string& key, bool createEmpty = false) const {
        auto list = MemberOf<OptionalList<T>>(Cursor(), key);
        if (!list && createEmpty) list.emplace();
        return list;
    }

private:
    const Json& Cursor() const;
    const Json* Find(const std::string& key) const;

    std::shared_ptr<const Json> root;
    std::shared_ptr<const Json> cursor;
};

} // namespace VeltriaSDK
