#pragma once

#include "backend-client/models/Player.h"

/// Reads of player-data records that never fail: a missing record or a value that does not convert gives the fallback.
namespace VeltriaSDK::VLParser {

using Records = OptionalMap<DataRecordModel>;

std::string GetSafeString(const Records& items, const std::string& key, const std::string& fallback);
int GetSafeInt(const Records& items, const std::string& key, int fallback);
float GetSafeFloat(const Records& items, const std::string& key, float fallback);
std::int64_t GetSafeLong(const Records& items, const std::string& key, std::int64_t fallback);
bool GetSafeBool(const Records& items, const std::string& key, bool fallback);
int GetSafeInt(const OptionalMap<int>& items, const std::string& key, int fallback);

} // namespace VeltriaSDK::VLParser
