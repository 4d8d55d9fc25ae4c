#pragma once

#include "contracts/models/ILessonsModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/IStoreSettingsModel.h"
#include "core/Injector.h"
#include "platform/Strings.h"

#include <optional>

namespace Quorvex {

/// Puts together what three models know of a lesson.
class LessonCatalogue {
public:
    /// Absent for a lesson that the store does not list. It is locked unless the player owns it.
    std::optional<VideoLessonVO> Describe(const std::string& lessonId) const {
        const StoreItemPtr item = storeSettingsModel->items.GetOr(lessonId, nullptr);
        if (!item) return std::nullopt;

        const std::string& topic = lessonsModel->lessonsMapping[lessonId];
        return VideoLessonVO{
            .name = ServerText(lessonId, item->displayName),
            .icon = GetTopicIcon(topic),
            .videoId = lessonId,
            .isLocked = !playerModel->OwnsVGood(lessonId),
            .progress = playerModel->GetVideoProgress(lessonId),
            .overallIndex = lessonsModel->lessonsMapping.IndexOf(lessonId),
            .section = lessonsModel->topicsMapping[topic],
            .storeItem = item,
        };
    }

private:
    Inject<IStoreSettingsModel> storeSettingsModel;
    Inject<ILessonsModel> lessonsModel;
    Inject<IPlayerModel> playerModel;
};

} // namespace Quorvex
