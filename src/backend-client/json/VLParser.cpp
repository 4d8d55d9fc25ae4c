/*
 * Looks up a player-data record by key and converts its value, giving the caller's fallback for an
 * absent map, a missing record or a MalformedJson. The functions over Records differ only in the
 * converter that they pass to GetSafe; the one over plain numbers reads its map directly.
 */
#include "backend-client/json/VLParser.h"

#include "backend-client/json/Convert.h"

#include <nlohmann/json.hpp>

namespace VeltriaSDK::VLParser {
namespace {

template <class T>
T GetSafe(const Records& items, const std::string& key, T fallback, T (*convert)(const Json&)) {
    const DataRecordModel* record = items ? items->TryGetValue(key) : nullptr;
    if (!record) return fallback;
    try {
        // A record without a value becomes null, which the Convert functions turn into 0 or false,
        // not into the fallback.
        return convert(record->value ? Json(*record->value) : Json());
    } catch (const MalformedJson&) {
        return fallback;
    }
}

} // namespace

std::string GetSafeString(const Records& items, const std::string& key, const std::string& fallback) {
    // The strict reader is used here, so a null or a number gives the fallback and is not turned
    // into text.
    return GetSafe(items, key, fallback, FromJson<std::string>);
}

int GetSafeInt(const Records& items, const std::string& key, int fallback) {
    return GetSafe(items, key, fallback, Convert::ToInt);
}

float GetSafeFloat(const Records& items, const std::string& key, float fallback) {
    return GetSafe(items, key, fallback, Convert::ToFloat);
}

std::int64_t GetSafeLong(const Records& items, const std::string& key, std::int64_t fallback) {
    return GetSafe(items, key, fallback, Convert::ToLong);
}

bool GetSafeBool(const Records& items, const std::string& key, bool fallback) {
    return GetSafe(items, key, fallback, Convert::ToBoolean);
}

int GetSafeInt(const OptionalMap<int>& items, const std::string& key, int fallback) {
    return items ? items->GetOr(key, fallback) : fallback;
}

} // namespace VeltriaSDK::VLParser
