/*
 * Supplies the app's version, the backend part of it and the Discord link, all filled in once when
 * the model is constructed.
 */
#include "contracts/models/IAppInfoModel.h"
#include "models/ResettableModel.h"
#include "platform/device/AppVersion.h"
#include "platform/storage/DeploymentSettings.h"

#include <charconv>

namespace Quorvex {
namespace {

/// The 57 of "2.14.57". A version without such a part gives 0.
int BackendVersionOf(std::string_view version) {
    // Each round drops everything up to and including the next dot: "2.14.57" becomes "14.57",
    // then "57".
    for (int skipped = 0; skipped < 2; ++skipped) {
        const auto dot = version.find('.');
        if (dot == std::string_view::npos) return 0;
        version.remove_prefix(dot + 1);
    }
    int number = 0;
    // Parsing stops at the first character that is no digit, so "57-rc" gives 57.
    std::from_chars(version.data(), version.data() + version.size(), number);
    return number;
}

class AppInfoModel : public IAppInfoModel, public ResettableModel {
public:
    AppInfoModel() {
        clientVersion = AppVersion();
        chatOnDiscordURL = DeploymentSettings::Get("chatOnDiscordURL");
        appBackendVersion = BackendVersionOf(clientVersion);
    }

private:
    // Replaces just the ResettableAppInfo part of the object; fields declared outside that base
    // keep their values.
    void Reset() override { ResettableAppInfo::operator=({}); }
};

} // namespace

void BindAppInfoModel(Injector& injector) {
    injector.Bind<IAppInfoModel, AppInfoModel>();
}

} // namespace Quorvex
