/*
 * Draws the topics screen from its content: the next lesson on top, then the sections, each with a
 * tile for every topic and its progress.
 */
#include "features/lessons/topics/TopicsView.h"

#include "widgets/Colors.h"
#include "widgets/OnTap.h"

namespace Quorvex {
namespace {

// The bar moves between these two fills, so an untouched topic still shows a little colour. Half a
// topic gives 0.09 + 0.5 * 0.82 = 0.5.
constexpr float EMPTY_FILL = 0.09f;
constexpr float FULL_FILL = 0.91f;

} // namespace

void TopicTile::Init(const TopicVO& topic) {
    // A topic without lessons counts as 0, which avoids a division by zero and keeps it from being
    // shown as completed.
    const float share = topic.total > 0 ? static_cast<float>(topic.completed) / static_cast<float>(topic.total) : 0;
    const bool isCompleted = share == 1;
    icon.SetPicture(topic.icon ? topic.icon : Picture("Book"));
    nameLabel.SetText(ServerText(topic.name, topic.name));
    countLabel.SetText(TrCount("LessonsTable", "lessonsCount", topic.total));
    completedIcon.SetActive(isCompleted);
    progressLabel.SetActive(!isCompleted);
    // Cut off, not rounded: 2 of 3 lessons show 66%, and 100 is reached only with the last one.
    progressLabel.SetText(fmt::format("{}%", static_cast<int>(share * 100)));
    progressBar.SetFill(std::lerp(EMPTY_FILL, FULL_FILL, share));
    progressBar.SetColor(isCompleted ? Colors::GLASS_GREEN : Colors::YELLOW);
}

void TopicCategory::Init(const std::string& section, const std::vector<TopicVO>& topics) {
    title.SetText(ServerText(section, section));
    // The old tiles go first, so that a second call replaces them and does not add to them.
    tiles.clear();
    for (const TopicVO& topic : topics) {
        TopicTile& tile = *tiles.emplace_back(MakeView<TopicTile>(tileContainer));
        tile.Init(topic);
        OnTap(tile, Button(Node(tile)), [] {});
    }
}

void TopicsView::UpdateView(const TopicsViewVO& content) {
    // Kept for the tap on the button, which comes after this call has returned.
    lessonVO = content.nextLesson;
    lessonsCompleted.SetActive(content.allLessonsWatched);
    nextLessonButton.SetActive(lessonVO.has_value());
    if (lessonVO) {
        nextLessonIcon.SetPicture(lessonVO->icon ? lessonVO->icon : Picture("Book"));
        nextLessonName.SetText(lessonVO->name);
        nextLessonProgress.SetFill(lessonVO->progress);
        nextLessonButton.Set("locked", lessonVO->isLocked);
    }
    sections.Clear();
    for (const auto& [section, topics] : content.sections)
        sections.Add().Init(section, topics);
    LayoutNow();
}

} // namespace Quorvex
