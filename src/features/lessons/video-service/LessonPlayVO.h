#pragma once

#include "contracts/models/LessonVO.h"
#include "core/Signal.h"

#include <optional>

namespace Quorvex {

/// The lesson that is being loaded, and the one that the player's screen offers after it.
struct LessonPlayVO {
    VideoLessonVO currentLesson;
    std::optional<VideoLessonVO> nextLesson;
};

struct UpdateVideoLessonViewSignal : Signal<LessonPlayVO> {};

} // namespace Quorvex
