/*
 * Holds the controls of the video screen and writes lesson, caption and time into them. The paused
 * state and the position are kept in the view itself, as a property and as the slider's value, and
 * the mediator reads them back from here.
 */
#pragma once

#include "contracts/models/LessonVO.h"
#include "platform/scene/View.h"
#include "utils/TimeUtil.h"
#include "widgets/Controls.h"

namespace Quorvex {

/// A lesson's video with its controls.
class LessonsVideoPlayerView : public View {
public:
    void ShowLesson(const VideoLessonVO& lesson, bool isNextLocked) const {
        titleIcon.SetPicture(lesson.icon);
        titleText.SetText(lesson.name);
        Set("nextLocked", isNextLocked);
    }

    void ShowCaption(const LocalizedText& caption) const { captionText.SetText(caption); }
    void ClearCaption() const { captionText.SetText(std::string()); }

    /// The play icon and the time are shown while paused.
    void SetPaused(bool paused) const { Set("paused", paused); }
    bool IsPaused() const { return GetBool("paused"); }

    // The first time comes from the slider and not from the video, so it follows a drag: at 0.25
    // of 120000 ms it stands for 30000 ms.
    void ShowTime(float durationMs) const {
        const auto text = [](float ms) {
            return TimeUtil::MillisecondsToMinutesAndSeconds(TimeSpan::FromMilliseconds(ms));
        };
        timeText.SetText(text(seekSlider.Value() * durationMs) + " / " + text(durationMs));
    }

    // Leaves the screen as it should look while a video loads: not paused, buffering, at the start
    // and without the last video's frame. The position is lost here, so it must be saved before.
    void Reset() const {
        SetPaused(false);
        buffering.SetActive(true);
        seekSlider.SetValue(0);
        videoScreen.SetPicture({});
    }

    Button backButton{this, "backButton"};
    Button nextLessonButton{this, "nextLessonButton"};
    Button playPauseButton{this, "playPauseButton"};
    Slider seekSlider{this, "seekSlider"};
    // Bound to an event of the slider, so it must be declared after it: members are initialised in
    // the order of their declaration.
    Signal<>& seekSliderHeldChanged = seekSlider.Event("pressedChanged");
    Image videoScreen{this, "videoScreen"};
    Node processing{this, "processing"};
    Node buffering{this, "buffering"};

private:
    Image titleIcon{this, "titleIcon"};
    Label titleText{this, "titleText"};
    Label captionText{this, "captionText"};
    Label timeText{this, "timeText"};
};

} // namespace Quorvex
