#include "platform/storage/PlayerPrefs.h"

#include "core/Log.h"
#include "platform/storage/Files.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <set>

namespace Quorvex {
namespace {

// Texts under keys in a JSON file of the profile. It is tiny and rarely used, so nothing is cached. Each save also
// writes a last good copy, which is read when the file itself is damaged: the device's id, by which the embedded
// server knows the player, lives here, and a lost one would make a new player of an old one.
class TextStore {
public:
    constexpr explicit TextStore(std::string_view fileName) : fileName(fileName) {}

    std::optional<std::string> Get(const std::string& key) const {
        const nlohmann::json value = Load()[key];
        if (!value.is_string()) return std::nullopt;
        return value.get<std::string>();
    }

    void Set(const std::string& key, const std::string& value) const {
        nlohmann::json values = Load();
        values[key] = value;
        Save(values);
    }

    void Delete(const std::string& key) const {
        nlohmann::json values = Load();
        if (values.erase(key) > 0) Save(values);
    }

private:
    static std::optional<nlohmann::json> Parse(const std::optional<std::string>& text) {
        if (!text) return std::nullopt;
        auto values = nlohmann::json::parse(*text, nullptr, false);
        if (!values.is_object()) return std::nullopt;
        return values;
    }

    nlohmann::json Load() const {
        const std::optional<std::string> text = Files::Read(Files::InProfile(fileName));
        if (!text) return nlohmann::json::object();
        if (auto values = Parse(text)) return std::move(*values);
        auto copy = Parse(Files::Read(Files::LastGoodCopy(Files::InProfile(fileName))));
        static std::set<std::string_view> reported;
        if (reported.insert(fileName).second) {
            Log::Error("{} is damaged ({} bytes that are not a JSON object); {}", fileName, text->size(),
                       copy ? "its last good copy is read instead" : "it has no good copy, and is read as empty");
        }
        return copy.value_or(nlohmann::json::object());
    }

    void Save(const nlohmann::json& values) const {
        try {
            Files::WriteKeepingCopy(Files::InProfile(fileName), values.dump(2));
        } catch (const std::exception& error) {
            Log::Error("{}", error.what());
        }
    }

    std::string_view fileName;
};

constexpr TextStore PREFERENCES("preferences.json");
constexpr TextStore CREDENTIALS("credentials.json");

template <class Number>
Number GetNumber(const std::string& key, Number fallback) {
    const std::string text = PlayerPrefs::GetString(key);
    Number value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

} // namespace

bool PlayerPrefs::HasKey(const std::string& key) {
    return PREFERENCES.Get(key).has_value();
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    PREFERENCES.Delete(key);
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& fallback) {
    return PREFERENCES.Get(key).value_or(fallback);
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    PREFERENCES.Set(key, value);
}

int PlayerPrefs::GetInt(const std::string& key, int fallback) {
    return GetNumber(key, fallback);
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    SetLong(key, value);
}

std::int64_t PlayerPrefs::GetLong(const std::string& key, std::int64_t fallback) {
    return GetNumber(key, fallback);
}

void PlayerPrefs::SetLong(const std::string& key, std::int64_t value) {
    SetString(key, std::to_string(value));
}

std::optional<std::string> SecureStorage::Get(const std::string& key) {
    return CREDENTIALS.Get(key);
}

void SecureStorage::Set(const std::string& key, const std::string& value) {
    CREDENTIALS.Set(key, value);
}

void SecureStorage::Delete(const std::string& key) {
    CREDENTIALS.Delete(key);
}

} // namespace Quorvex
