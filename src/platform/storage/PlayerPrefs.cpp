#include "platform/storage/PlayerPrefs.h"

#include "core/Log.h"
#include "platform/storage/Files.h"

#include <charconv>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

namespace Quorvex {
namespace {

// Texts under keys in a JSON file of the profile. A start asks for them dozens of times, so the values read are
// kept for as long as the file stays the one that they were read from. Each save also writes a last good copy, which
// is read when the file itself is damaged: the device's id, by which the embedded server knows the player, lives here,
// and a lost one would make a new player of an old one.
class TextStore {
public:
    constexpr explicit TextStore(std::string_view fileName) : fileName(fileName) {}

    std::optional<std::string> Get(const std::string& key) const {
        const std::scoped_lock lock(KeptValues().mutex);
        const nlohmann::json& values = Load();
        const auto found = values.find(key);
        if (found == values.end() || !found->is_string()) return std::nullopt;
        return found->get<std::string>();
    }

    void Set(const std::string& key, const std::string& value) const {
        const std::scoped_lock lock(KeptValues().mutex);
        const nlohmann::json& held = Load();
        // A value that the file holds already is not written again; where the file was damaged, the good copy's
        // values are written over it.
        if (const auto found = held.find(key); KeptValues().isFileSound && found != held.end() && *found == value)
            return;
        nlohmann::json values = held;
        values[key] = value;
        Save(std::move(values));
    }

    void Delete(const std::string& key) const {
        const std::scoped_lock lock(KeptValues().mutex);
        nlohmann::json values = Load();
        if (values.erase(key) > 0) Save(std::move(values));
    }

private:
    struct Kept {
        std::mutex mutex;
        std::filesystem::path path;
        Files::Identity identity;
        nlohmann::json values;
        bool isFileSound = false; ///< The values are the file's own, not its copy's.
        bool isDamageReported = false;
    };

    Kept& KeptValues() const {
        static std::mutex mutex;
        static std::map<std::string_view, Kept> kept;
        const std::scoped_lock lock(mutex);
        return kept[fileName];
    }

    static std::optional<nlohmann::json> Parse(const std::optional<std::string>& text) {
        if (!text) return std::nullopt;
        auto values = nlohmann::json::parse(*text, nullptr, false);
        if (!values.is_object()) return std::nullopt;
        return values;
    }

    /// The values as the file now holds them; the caller holds the kept values' lock.
    const nlohmann::json& Load() const {
        Kept& kept = KeptValues();
        const std::filesystem::path path = Files::InProfile(fileName);
        const Files::Identity identity = Files::Identity::Of(path);
        if (kept.path == path && kept.identity == identity) return kept.values;
        kept.path = path;
        kept.identity = identity;
        kept.values = ReadFile(path, kept);
        return kept.values;
    }

    nlohmann::json ReadFile(const std::filesystem::path& path, Kept& kept) const {
        const std::optional<std::string> text = Files::Read(path);
        kept.isFileSound = false;
        if (!text) return nlohmann::json::object();
        if (auto values = Parse(text)) {
            kept.isFileSound = true;
            return std::move(*values);
        }
        auto copy = Parse(Files::Read(Files::LastGoodCopy(path)));
        if (!std::exchange(kept.isDamageReported, true)) {
            Log::Error("{} is damaged ({} bytes that are not a JSON object); {}", fileName, text->size(),
                       copy ? "its last good copy is read instead" : "it has no good copy, and is read as empty");
        }
        return copy.value_or(nlohmann::json::object());
    }

    /// The caller holds the kept values' lock.
    void Save(nlohmann::json values) const {
        const std::filesystem::path path = Files::InProfile(fileName);
        try {
            Files::WriteKeepingCopy(path, values.dump(2));
        } catch (const std::exception& error) {
            Log::Error("{}", error.what());
            return;
        }
        Kept& kept = KeptValues();
        kept.path = path;
        kept.identity = Files::Identity::Of(path);
        kept.values = std::move(values);
        kept.isFileSound = true;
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
