/*
 * Looks a key up in the profile's overrides, then in the packaged settings; the profile folder
 * must have been chosen first.
 */
#include "platform/storage/DeploymentSettings.h"

#include "core/Log.h"
#include "platform/Resources.h"
#include "platform/storage/Files.h"

#include <nlohmann/json.hpp>

namespace Quorvex::DeploymentSettings {
namespace {

constexpr auto FILE_NAME = "settings.json";

nlohmann::json Overrides() {
    const auto overrides =
        nlohmann::json::parse(Files::Read(Files::InProfile(FILE_NAME)).value_or("{}"), nullptr, false);
    if (overrides.is_object()) return overrides;
    Log::Warning("The profile's {} is not a JSON object and is ignored", FILE_NAME);
    return nlohmann::json::object();
}

} // namespace

std::string Get(const std::string& key) {
    // A missing key reads as null, so it falls through to the packaged value, as does an override
    // that is not a string.
    if (const nlohmann::json value = Overrides()[key]; value.is_string()) return value;

    // Parsed once, whereas the overrides are read again at each call.
    static const auto packaged = nlohmann::json::parse(Resources::Read(FILE_NAME));
    if (!packaged.contains(key)) throw std::out_of_range("There is no setting " + key);
    return packaged[key];
}

} // namespace Quorvex::DeploymentSettings
