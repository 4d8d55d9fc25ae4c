#pragma once

#include "backend-client/models/TitleContext.h"
#include "contracts/competition/LeagueSignals.h"
#include "contracts/models/IAdsSettingsModel.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/models/ILeaguesModel.h"
#include "contracts/models/ILessonsModel.h"
#include "contracts/models/IMetaDataModel.h"
#include "contracts/models/IRewardsSettingsModel.h"
#include "contracts/models/ISettingsModel.h"
#include "core/Injector.h"

namespace Quorvex {

/// Copies the title data that arrives with a sign-in into the settings models.
class TitleSettings {
public:
    /// A missing object of the title data leaves the settings that it would fill as they are.
    void Apply(const VeltriaSDK::TitleModel& title);

private:
    void FillAppInfo(const VeltriaSDK::TitleModel& title);
    void FillLessons(const VeltriaSDK::TitleModel& title);
    void FillLeagues(const VeltriaSDK::TitleModel& title);

    Inject<IAppInfoModel> appInfoModel;
    Inject<ISettingsModel> settingsModel;
    Inject<IAdsSettingsModel> adsSettingsModel;
    Inject<IRewardsSettingsModel> rewardsSettingsModel;
    Inject<ILessonsModel> lessonsModel;
    Inject<ILeaguesModel> leaguesModel;
    Inject<IMetaDataModel> metaDataModel;
    Inject<SetLeaguesSignal> setLeaguesSignal;
};

} // namespace Quorvex
