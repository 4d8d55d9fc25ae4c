#pragma once

#include "contracts/app/ModelSignals.h"
#include "contracts/backend/IVLBackendService.h"
#include "contracts/economy/RewardSequence.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/models/ISettingsModel.h"
#include "contracts/models/LessonVO.h"
#include "core/Injector.h"
#include "core/Routine.h"

#include <set>

namespace Quorvex {

/// Pays each lesson's gems once, when enough of it has been watched.
class LessonRewards : public Owner {
public:
    /// Pays for `watchedVideos` and shows what was paid. A lesson whose payment fails stays in the list.
    Routine Pay();

    std::vector<VideoLessonVO> watchedVideos;

private:
    bool IsDue(const std::string& lessonId) const;
    int GemsFor(const StoreItem& lesson) const;

    Inject<IVLBackendService> backendService;
    Inject<IPlayerModel> playerModel;
    Inject<IPreferencesModel> preferencesModel;
    Inject<ISettingsModel> settingsModel;
    Inject<ModelsSaveToDiskSignal> modelsSaveToDiskSignal;

    RewardSequence rewardSequence;
    std::set<std::string> beingPaid;
};

} // namespace Quorvex
