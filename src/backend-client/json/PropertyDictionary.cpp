/*
 * Holds a JSON object as an unchanging tree behind a shared pointer, so copies share it until one
 * of them changes. Set and Merge build a new tree and swap it in, which leaves the other copies as
 * they were. ContainsKey and Keys look at the root, while the typed getters go through Find to the
 * cursor, which GetPropertySet moves.
 */
#include "backend-client/json/PropertyDictionary.h"

#include "backend-client/json/Convert.h"

#include <nlohmann/json.hpp>

namespace VeltriaSDK {

PropertyDictionary::PropertyDictionary() : PropertyDictionary(Json::object()) {}

PropertyDictionary::PropertyDictionary(const Json& object) : root(std::make_shared<Json>(object)), cursor(root) {
    if (!object.is_object()) throw MalformedJson("expected an object");
}

PropertyDictionary PropertyDictionary::DeserializeJson(std::string_view text) {
    const Json parsed = ParseJson(text);
    // One layer of string encoding is undone; what is still no object after that throws in the
    // constructor.
    return PropertyDictionary(parsed.is_string() ? ParseJson(parsed.get<std::string>()) : parsed);
}

std::vector<std::string> PropertyDictionary::Keys() const {
    std::vector<std::string> keys;
    for (const auto& member : root->items())
        keys.push_back(member.key());
    return keys;
}

bool PropertyDictionary::ContainsKey(const std::string& key) const {
    return root->contains(key);
}

void PropertyDictionary::Set(const std::string& key, const Json& value) {
    Json changed = Json::object();
    changed[key] = value;
    Merge(PropertyDictionary(changed));
}

void PropertyDictionary::Merge(const PropertyDictionary& changed) {
    auto merged = std::make_shared<Json>(*root);
    // Only the top level is merged: {"a":{"x":1}} updated with {"a":{"y":2}} becomes
    // {"a":{"y":2}}.
    merged->update(*changed.root);
    // A cursor at the root follows to the new tree; one on a nested object keeps reading its own
    // earlier copy.
    if (cursor == root) cursor = merged;
    root = std::move(merged);
}

std::optional<PropertyDictionary> PropertyDictionary::GetPropertySet(const std::string& key,
                                                                     const PropertyDictionary* dict) {
    const Json& source = dict ? *dict->root : *root;
    if (!source.contains(key)) return std::nullopt;
    std::optional<PropertyDictionary> found;
    if (source.at(key).is_object()) found.emplace(source.at(key));
    // A present value that is no object clears the cursor, and typed reads then throw until a
    // later call finds an object.
    cursor = found ? found->root : nullptr;
    return found;
}

std::int64_t PropertyDictionary::GetLong(const std::string& key, std::int64_t fallback) const {
    const Json* value = Find(key);
    // A null counts as present, so it gives 0 here and not the fallback.
    return value ? Convert::ToLong(*value) : fallback;
}

int PropertyDictionary::GetInt(const std::string& key, int fallback) const {
    const Json* value = Find(key);
    return value ? Convert::ToInt(*value) : fallback;
}

float PropertyDictionary::GetFloat(const std::string& key, float fallback) const {
    const Json* value = Find(key);
    return value ? Convert::ToFloat(*value) : fallback;
}

bool PropertyDictionary::GetBoolean(const std::string& key, bool fallback) const {
    const Json* value = Find(key);
    return value ? Convert::ToBoolean(*value) : fallback;
}

std::string PropertyDictionary::GetString(const std::string& key, const std::string& fallback) const {
    const Json* value = Find(key);
    // For the same reason a null gives an empty text, not "unassigned".
    return value ? Convert::ToString(*value) : fallback;
}

const Json& PropertyDictionary::Cursor() const {
    if (!cursor) throw MalformedJson("expected an object at the cursor");
    return *cursor;
}

const Json* PropertyDictionary::Find(const std::string& key) const {
    const auto found = Cursor().find(key);
    return found == Cursor().end() ? nullptr : &*found;
}

} // namespace VeltriaSDK
