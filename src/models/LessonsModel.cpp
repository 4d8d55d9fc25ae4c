/*
 * Works out lesson progress by joining two ordered tables, lesson to topic and topic to section,
 * with the player's record of watched videos. No result is cached, so the answers follow the
 * tables and the player's progress at the time of the call. The order of lessonsMapping decides
 * which lesson comes next.
 */
#include "contracts/models/ILessonsModel.h"
#include "contracts/models/IPlayerModel.h"
#include "models/ResettableModel.h"

#include <algorithm>

namespace Quorvex {
namespace {

class LessonsModel : public ILessonsModel, public ResettableModel {
public:
    int GetCompletedLessonsCount(const std::string& topic) const override {
        return static_cast<int>(std::ranges::count_if(lessonsMapping, [&](const auto& lesson) {
            return lesson.second == topic && player->isVideoFullyWatched(lesson.first);
        }));
    }

    // An empty id stands for no lesson left, so this is also true while the table is empty.
    bool HasWatchedAllLessons() const override { return FirstUnwatchedLesson().empty(); }

    std::string GetNextLesson(const std::string& currentLessonId) const override {
        // An unknown lesson leads to the first one. Of 5 lessons, the one at index 2 leads to
        // index 3; the one at index 4 gives 5, past the end, and falls back to the first unwatched
        // lesson, or an empty id.
        const int next = lessonsMapping.ContainsKey(currentLessonId) ? lessonsMapping.IndexOf(currentLessonId) + 1 : 0;
        return next < lessonsMapping.Count() ? std::next(lessonsMapping.begin(), next)->first : FirstUnwatchedLesson();
    }

    std::string GetTopicId(const std::string& lessonId) const override {
        return GetLessonKey(lessonsMapping[lessonId]);
    }

    OrderedDictionary<std::string, std::vector<TopicVO>> GetSectionsWithTopicVO() const override {
        OrderedDictionary<std::string, std::vector<TopicVO>> sections;
        for (const auto& [topic, section] : topicsMapping) {
            // Sections come out in the order their first topic appears in topicsMapping.
            if (!sections.ContainsKey(section)) sections.Add(section, {});
            sections[section].push_back({.name = topic,
                                         .icon = GetTopicIcon(topic),
                                         .completed = GetCompletedLessonsCount(topic),
                                         .total = GetTotalLessonsCount(topic),
                                         .section = section});
        }
        return sections;
    }

private:
    int GetTotalLessonsCount(const std::string& topic) const {
        return static_cast<int>(
            std::ranges::count_if(lessonsMapping, [&](const auto& lesson) { return lesson.second == topic; }));
    }

    std::string FirstUnwatchedLesson() const {
        for (const auto& [lessonId, topic] : lessonsMapping) {
            if (!player->isVideoFullyWatched(lessonId)) return lessonId;
        }
        return {};
    }

    void Reset() override {
        topicsMapping.Clear();
        lessonsMapping.Clear();
    }

    Inject<IPlayerModel> player;
};

} // namespace

void BindLessonsModel(Injector& injector) {
    injector.Bind<ILessonsModel, LessonsModel>();
}

} // namespace Quorvex
