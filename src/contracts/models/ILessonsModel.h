#pragma once

#include "contracts/models/LessonVO.h"
#include "utils/OrderedDictionary.h"

#include <vector>

namespace Quorvex {

/// The catalogue of video lessons (sections of topics of lessons) in display order, with the player's progress.
class ILessonsModel {
public:
    virtual ~ILessonsModel() = default;

    OrderedDictionary<std::string, std::string> topicsMapping;  ///< Topic title to section title.
    OrderedDictionary<std::string, std::string> lessonsMapping; ///< Lesson id to topic title.

    virtual int GetCompletedLessonsCount(const std::string& topic) const = 0;
    virtual bool HasWatchedAllLessons() const = 0;
    /// The lesson after this one, or the first for an empty or unknown id. After the last comes the first that is not
    /// fully watched; the answer is empty when there is none.
    virtual std::string GetNextLesson(const std::string& currentLessonId) const = 0;
    /// The icon key of a lesson's topic. Throws for a lesson outside the catalogue.
    virtual std::string GetTopicId(const std::string& lessonId) const = 0;
    virtual OrderedDictionary<std::string, std::vector<TopicVO>> GetSectionsWithTopicVO() const = 0;
};

} // namespace Quorvex
