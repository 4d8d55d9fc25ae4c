/*
 * Carries the requests to open lesson views and videos, and the news that comes back. The playback
 * service reports through the one VideoEventSignal, so a listener has to tell the steps apart by
 * their VideoEvent value.
 */
#pragma once

#include "contracts/models/LessonVO.h"
#include "core/Enum.h"
#include "core/Signal.h"

#include <string>

namespace Quorvex {

/// What the video player reports.
QUORVEX_ENUM(VideoEvent, ReadyToPlay, FirstFrameReady, FinishedSeeking, FinishedPlaying, StartedBuffering,
             FinishedBuffering, Started, StartedSeeking, Closed);

struct LoadTopicsViewSignal : Signal<> {};
struct LoadLessonsViewSignal : Signal<> {};
struct LessonsLoadedUpdateSignal : Signal<> {};
struct LoadVideoSignal : Signal<VideoLessonVO> {};
struct VideoLoadFailedSignal : Signal<> {};
struct VideoEventSignal : Signal<VideoEvent> {};
struct SaveVideoProgressSignal : Signal<std::string, float> {}; ///< Video id, progress from 0 to 1.

} // namespace Quorvex
