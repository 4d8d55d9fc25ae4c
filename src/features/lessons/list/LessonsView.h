#pragma once

#include "contracts/models/LessonVO.h"
#include "platform/scene/View.h"
#include "widgets/ScrollList.h"

namespace Quorvex {

struct LessonsViewVO {
    std::vector<VideoLessonVO> lessons;
};

struct UpdateLessonsViewSignal : Signal<LessonsViewVO> {};

/// One lesson of the list: its cover, its progress, and its price while it is locked.
class LessonTile : public View {
public:
    void Init(const VideoLessonVO& shown);
    void SetLocked(bool locked);
    void SetAffordable(bool affordable) const {
        unlockButton.Set("kind", std::string(affordable ? "gold" : "secondary"));
    }
    void SetPurchasing(bool purchasing) const { unlockButton.Set("busy", purchasing); }
    /// Celebrates, if the lesson was locked.
    Routine Unlock();

    VideoLessonVO lesson;
    Button tileButton{this, "tileButton"};
    Button unlockButton{this, "unlockButton"};

private:
    void OnEnable() override { unlockedAnimation.SetActive(false); }

    Label nameLabel{this, "lessonName"};
    Image thumbnail{this, "thumbnail"};
    Node progressBar{this, "progressBar"};
    Node completedMarker{this, "completedMarker"};
    Node unlockedAnimation{this, "unlockedAnimation"};
};

/// Every lesson of the catalogue.
struct LessonsView : View {
    Button backButton{this, "backButton"};
    Node processing{this, "processing"};
    ScrollList<LessonTile> lessonTiles{this, "lessonTiles"};
};

} // namespace Quorvex
