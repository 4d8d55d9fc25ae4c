#pragma once

#include "core/Enum.h"
#include "core/Signal.h"
#include "platform/Picture.h"

namespace Quorvex {

QUORVEX_ENUM(PlayerEvent, ReadyToPlay, Started, FirstFrameReady, FinishedPlaying, Error, StartedSeeking,
             FinishedSeeking, StartedBuffering, FinishedBuffering);

/// Plays one video at a time and hands out its frames as pictures. Times are milliseconds.
class IVideoPlayer {
public:
    virtual ~IVideoPlayer() = default;

    /// Always on a later frame than the call that causes it.
    Signal<PlayerEvent> happened;
    Signal<Picture> frameChanged;

    /// Takes a URL or an absolute path, and does not start playing.
    virtual void Open(const std::string& location) = 0;
    /// No event follows, not even of what went before.
    virtual void Close() = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Seek(double time) = 0;

    bool canPlay = false;
    bool isPlaying = false;
    bool isSeeking = false;
    double currentTime = 0;
    double duration = 0;
};

} // namespace Quorvex
