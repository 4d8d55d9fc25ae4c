#pragma once

#include "core/Signal.h"
#include "platform/Picture.h"

#include <string>

namespace Quorvex {

/// Plays one lesson video and reports through VideoEventSignal. Times are milliseconds.
class IVideoPlaybackService {
public:
    virtual ~IVideoPlaybackService() = default;

    /// Each frame of the video, for an `Image` to show. The first comes just after ReadyToPlay, before any Play.
    Signal<Picture> frameChanged;

    virtual void Init() = 0;
    virtual void Prepare(const std::string& url) = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Close() = 0;
    virtual void Seek(float time) = 0;

    virtual bool isPrepared() const = 0;
    virtual bool isPlaying() const = 0;
    virtual bool isSeeking() const = 0;
    virtual float duration() const = 0;
    virtual float GetProgress() const = 0; ///< From 0 to 1.
};

} // namespace Quorvex
