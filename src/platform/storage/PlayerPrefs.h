#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// The profile's small key-value store, usable before any service exists. Every change is on disk when the call
/// returns. A key that is absent or holds something else gives the fallback.
namespace Quorvex::PlayerPrefs {

bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);

std::string GetString(const std::string& key, const std::string& fallback = {});
void SetString(const std::string& key, const std::string& value);

int GetInt(const std::string& key, int fallback = 0);
void SetInt(const std::string& key, int value);

std::int64_t GetLong(const std::string& key, std::int64_t fallback = 0);
void SetLong(const std::string& key, std::int64_t value);

} // namespace Quorvex::PlayerPrefs

/// Sign-in tokens, kept apart from the preferences in a file that only the device's user can read.
namespace Quorvex::SecureStorage {

std::optional<std::string> Get(const std::string& key);
void Set(const std::string& key, const std::string& value);
void Delete(const std::string& key);

} // namespace Quorvex::SecureStorage
