#pragma once

#include "contracts/models/IPlayerModel.h"
#include "contracts/models/IPreferencesModel.h"

#include <algorithm>
#include <string>

namespace Quorvex {

/// A lesson is open when the player owns it or has waited for it; any other is sold, not played.
inline bool IsLessonLocked(const std::string& lessonId, const IPlayerModel& player,
                           const IPreferencesModel& preferences) {
    return !player.OwnsVGood(lessonId) && std::ranges::count(preferences.lessonsUnlocked, lessonId) == 0;
}

} // namespace Quorvex
