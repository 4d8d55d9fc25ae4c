#pragma once

#include "core/Clock.h"
#include "core/Owner.h"
#include "platform/video/IVideoPlayer.h"

namespace Quorvex {

/// Qt's media player without a video item, which the software renderer cannot draw. The decoder is slow to make, so
/// it exists only while a video is open. On virtual time the video follows the game's clock, a frame each second.
class VideoPlayer final : public IVideoPlayer, public Owner {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    void Open(const std::string& location) override;
    void Close() override;
    void Play() override;
    void Pause() override;
    void Seek(double time) override;

private:
    struct Decoder;

    void Update();
    void UpdateOpening();
    void UpdatePlayback();
    void ShowNewFrame();
    void AwaitFrameAt(double time);
    void Report(PlayerEvent event);

    std::unique_ptr<Decoder> decoder;
};

} // namespace Quorvex
