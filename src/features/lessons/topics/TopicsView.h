/*
 * Declares the content of the topics screen and the views that show it. The signal carries the
 * content to TopicsView, which hands each section to a TopicCategory, and that in turn makes a
 * TopicTile for each topic.
 */
#pragma once

#include "contracts/models/LessonVO.h"
#include "platform/scene/View.h"
#include "utils/OrderedDictionary.h"
#include "widgets/ScrollList.h"

#include <optional>

namespace Quorvex {

struct TopicsViewVO {
    bool allLessonsWatched = false;
    // May be empty although lessons are left to watch, if the catalogue cannot describe the next
    // one. The view therefore shows the button by this value and the completed sign by the flag
    // above.
    std::optional<VideoLessonVO> nextLesson;
    // The view adds the sections in the order in which this is walked.
    OrderedDictionary<std::string, std::vector<TopicVO>> sections;
};

struct UpdateTopiscViewSignal : Signal<TopicsViewVO> {};

/// One topic, and how much of it the player has watched.
class TopicTile : public View {
public:
    void Init(const TopicVO& topic);

private:
    Image icon{this, "topicIcon"};
    Label nameLabel{this, "topicName"};
    Label countLabel{this, "lessonCount"};
    Label progressLabel{this, "progressLabel"};
    Node progressBar{this, "progressBar"};
    Node completedIcon{this, "completedIcon"};
};

/// A section's title over its topics.
class TopicCategory : public View {
public:
    void Init(const std::string& section, const std::vector<TopicVO>& topics);

private:
    Label title{this, "sectionTitle"};
    Node tileContainer{this, "tileContainer"};
    std::vector<ViewPtr<TopicTile>> tiles;
};

/// The next lesson, and the player's progress through every topic.
class TopicsView : public View {
public:
    void UpdateView(const TopicsViewVO& content);

    Button backButton{this, "backButton"};
    Button nextLessonButton{this, "nextLessonButton"};
    Node processing{this, "processing"};
    // The lesson of the last update, open to the mediator, which starts it when the button is
    // tapped. It is empty before the first update and whenever there is no lesson to offer.
    std::optional<VideoLessonVO> lessonVO;

private:
    Image nextLessonIcon{this, "nextLessonIcon"};
    Label nextLessonName{this, "nextLessonName"};
    Node nextLessonProgress{this, "nextLessonProgress"};
    Node lessonsCompleted{this, "lessonsCompleted"};
    ScrollList<TopicCategory> sections{this, "sections"};
};

} // namespace Quorvex
