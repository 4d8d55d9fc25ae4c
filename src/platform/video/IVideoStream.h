#pragma once

#include <cstdint>
#include <optional>

namespace Quorvex {

/// One open video, read by the decoder plug-in (`video-plugin/`), which the game loads when the first video opens so
/// that its start maps none of FFmpeg's libraries. Times are milliseconds from the video's start; a file that cannot be
/// read makes any call throw.
class IVideoStream {
public:
    /// When the frame found appears and when the next one does, or the end; and its size in pixels.
    struct Frame {
        double from = 0;
        double until = 0;
        int width = 0;
        int height = 0;
    };

    virtual ~IVideoStream() = default;

    virtual double Duration() const = 0;
    /// Decodes up to the frame on show at that time. Empty when given up.
    virtual std::optional<Frame> FrameAt(double time) = 0;
    /// Writes the frame that `FrameAt` found as rows of 32-bit pixels, 0xffRRGGBB.
    virtual void Draw(std::uint8_t* pixels, int bytesPerLine) = 0;
};

/// The plug-in's one entry point, `qx_openVideo`: opens a local path or a URL. Between its steps the stream asks
/// `abandoned(context)` whether it should give up, and then answers empty or throws.
using OpenVideoStream = IVideoStream* (*)(const char* location, bool (*abandoned)(void* context), void* context);

} // namespace Quorvex
