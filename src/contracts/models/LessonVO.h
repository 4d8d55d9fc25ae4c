#pragma once

#include "contracts/models/StoreItem.h"
#include "platform/Picture.h"
#include "platform/Strings.h"

#include <string_view>

namespace Quorvex {

/// One topic, as its tile shows it.
struct TopicVO {
    std::string name;
    Picture icon;
    int completed = 0;
    int total = 0;
    std::string section;
};

/// One lesson, as the lesson screens, the video player and the lobby's card see it.
struct VideoLessonVO {
    LocalizedText name{.fallback = ""}; ///< Empty for a lesson that was not described.
    Picture icon;
    std::string videoId;
    bool isLocked = false;
    float progress = 0;   ///< From 0 to 1.
    int indexInTopic = 0; ///< The running number in its list, from 1.
    int overallIndex = 0; ///< The position in the whole catalogue, from 0.
    std::string section;
    StoreItemPtr storeItem;
    int lessonType = 0; ///< 0 beginner, 1 advanced, 2 strategic.
};

/// The key of a topic's icon; empty for a title that has none.
std::string GetLessonKey(std::string_view topicTitle);
/// Empty for a title that has no icon.
Picture GetTopicIcon(std::string_view topicTitle);

} // namespace Quorvex
