#pragma once

#include "core/Clock.h"
#include "core/Owner.h"
#include "platform/video/IVideoPlayer.h"

#include <chrono>

namespace Quorvex {

class VideoDecoder;

/// Plays with FFmpeg's libraries, which decode on the player's own thread; the frame loop only asks and collects, so
/// nothing here waits for the decoder. On virtual time the video follows the game's clock, a frame each second.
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
    void Update();
    void UpdatePlayback();
    /// Shows that frame next, and holds virtual time until it comes.
    std::uint64_t AwaitFrameAt(double time);
    void Report(PlayerEvent event);
    void Fail(const std::string& reason);

    std::unique_ptr<VideoDecoder> decoder; ///< Made at the first video; its thread lasts as long as the player.
    bool isOpen = false;
    std::uint64_t awaited = 0;     ///< The request whose frame is still to come.
    std::uint64_t seekRequest = 0; ///< The request that ends the seek.
    double shownFrom = 0;
    double shownUntil = -1;
    bool hasShownFrame = false;
    std::optional<Clock::Hold> hold;
    std::chrono::steady_clock::time_point patience;
};

} // namespace Quorvex
