/*
 * Fills a lesson's tile from its data and runs the short animation that marks its unlocking.
 */
#include "features/lessons/list/LessonsView.h"

#include "platform/Resources.h"

namespace Quorvex {
namespace {

constexpr float UNLOCK_ANIMATION_SECONDS = 2;

/// A server may list a lesson that this build has no cover for.
Picture CoverOf(const VideoLessonVO& lesson) {
    const std::string path = "lessons/" + lesson.videoId + ".png";
    return Resources::Exists(path) ? Picture::FromBytes(Resources::Read(path)) : lesson.icon;
}

} // namespace

void LessonTile::Init(const VideoLessonVO& shown) {
    // The cover is looked up only when the tile takes on another lesson. The comparison needs the
    // old id, so it comes before the assignment below.
    if (shown.videoId != lesson.videoId) thumbnail.SetPicture(CoverOf(shown));
    lesson = shown;
    SetName(lesson.videoId);
    nameLabel.SetText(Tr("LessonsTable", "lessonsNumberedName", lesson.indexInTopic, lesson.name));
    progressBar.SetFill(lesson.progress);
    completedMarker.SetActive(lesson.progress >= 1);
    unlockButton.Set("price", std::to_string(lesson.storeItem->currency3Cost));
    SetPurchasing(false);
    SetLocked(lesson.isLocked);
}

void LessonTile::SetLocked(bool locked) {
    lesson.isLocked = locked;
    Set("locked", locked);
}

Routine LessonTile::Unlock() {
    // The flag is cleared before the wait, so a second call while the animation runs ends here and
    // does not start it again.
    if (!lesson.isLocked) co_return;
    SetLocked(false);
    unlockedAnimation.SetActive(true);
    co_await Seconds(UNLOCK_ANIMATION_SECONDS);
    unlockedAnimation.SetActive(false);
}

} // namespace Quorvex
