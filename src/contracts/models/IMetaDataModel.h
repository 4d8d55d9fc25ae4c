#pragma once

namespace Quorvex {

class IAdsSettingsModel;
class IAppInfoModel;
class IRewardsSettingsModel;
class ISettingsModel;
class IStoreSettingsModel;

/// The server-configured models; each pointer is null until the backend service has first filled its model.
class IMetaDataModel {
public:
    virtual ~IMetaDataModel() = default;

    bool ShowChampionshipNewRankDialog = false;
    IAppInfoModel* appInfo = nullptr;
    IStoreSettingsModel* store = nullptr;
    IAdsSettingsModel* adsSettings = nullptr;
    IRewardsSettingsModel* rewardsSettings = nullptr;
    ISettingsModel* settingsModel = nullptr;
};

} // namespace Quorvex
