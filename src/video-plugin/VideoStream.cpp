// The lesson videos' decoder, a shared library with one entry point. Only it and the tools link FFmpeg's libraries.
#include "platform/video/IVideoStream.h"

#include <fmt/format.h>

#include <memory>
#include <stdexcept>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

// Exports the function under its unmangled C name, so that it can be looked up by that name in the
// shared library.
#define QX_EXPORT extern "C" __attribute__((visibility("default")))

namespace Quorvex {
namespace {

/// Farther ahead than this, a jump is sought rather than decoded through.
constexpr double DECODE_THROUGH_MS = 3000;

// FFmpeg reports failure as a negative number. Zero and positive results pass, such as the index
// that av_find_best_stream returns.
void Check(int result, const char* what) {
    if (result >= 0) return;
    char reason[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(result, reason, sizeof reason);
    throw std::runtime_error(fmt::format("cannot {}: {}", what, reason));
}

struct FrameDeleter {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
using FramePtr = std::unique_ptr<AVFrame, FrameDeleter>;

/// The open file, its decoder, and the two frames about the time last asked for.
class VideoStream final : public IVideoStream {
public:
    using Abandoned = bool (*)(void*);

    VideoStream(const char* location, Abandoned abandoned, void* context) : abandoned(abandoned), context(context) {
        try {
            Open(location);
        } catch (...) {
            // A destructor does not run for an object whose constructor throws, so whatever Open
            // had acquired is released here.
            Free();
            throw;
        }
    }

    ~VideoStream() override { Free(); }

    double Duration() const override { return duration; }

    // Moves forward until current is the frame on show at the given time, in milliseconds, and
    // returns its span and size. With frames at 0, 40 and 80, time 50 makes 40 current and 80
    // next, so the span is 40 to 80. The last frame lasts until the duration.
    std::optional<Frame> FrameAt(double time) override {
        // With the current frame at 10,000, time 12,000 is reached by decoding on, whereas 14,000
        // and 9,000 both cause a seek.
        if (!current || time < Time(*current) || time > Time(*current) + DECODE_THROUGH_MS) SeekBefore(time);
        while (!IsAbandoned()) {
            if (!current) {
                current = Decode();
                if (!current) throw std::runtime_error("the video has no frames there");
                continue;
            }
            // next survives between calls, so a later time within the same span decodes nothing
            // more.
            if (!next && !isDrained) next = Decode();
            if (!next || Time(*next) > time)
                return Frame{Time(*current), next ? Time(*next) : duration, current->width, current->height};
            // The move leaves next empty, which makes the following pass decode another frame.
            current = std::move(next);
        }
        return std::nullopt;
    }

    // Needs an earlier FrameAt that returned a frame, as current is used unchecked. The buffer
    // must hold the frame's height times bytesPerLine.
    void Draw(std::uint8_t* pixels, int bytesPerLine) override {
        const AVFrame& frame = *current;
        // Reuses the scaler while size and pixel format stay the same and replaces it when they
        // change.
        scaler =
            sws_getCachedContext(scaler, frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
                                 frame.width, frame.height, AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler) throw std::runtime_error("cannot convert the video's frames");
        std::uint8_t* const target[] = {pixels};
        const int stride[] = {bytesPerLine};
        sws_scale(scaler, frame.data, frame.linesize, 0, frame.height, target, stride);
    }

private:
    void Open(const char* location) {
        // Allocated by hand, so that the interrupt callback is already in place while opening
        // blocks on input.
        format = avformat_alloc_context();
        format->interrupt_callback = {&VideoStream::Interrupt, this};
        if (const int result = avformat_open_input(&format, location, nullptr, nullptr); result < 0) {
            format = nullptr; // Freed by the failed call.
            Check(result, "open the video");
        }
        Check(avformat_find_stream_info(format, nullptr), "read the video's streams");
        const AVCodec* decoder = nullptr;
        index = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
        Check(index, "find a video stream");
        const AVStream& stream = *format->streams[index];
        codec = avcodec_alloc_context3(decoder);
        Check(avcodec_parameters_to_context(codec, stream.codecpar), "read the video's format");
        codec->thread_count = 1; // A frame takes milliseconds; more threads would only crowd a busy machine.
        Check(avcodec_open2(codec, decoder, nullptr), "open the decoder");
        // With a time base of 1/90,000 second a tick is 1/90 ms, so 3,600 ticks make 40 ms.
        timeBase = av_q2d(stream.time_base) * 1000;
        start = stream.start_time == AV_NOPTS_VALUE ? 0 : stream.start_time;
        // The container's duration is in microseconds, the stream's in its own ticks. The maximum
        // turns an unknown stream duration, a negative marker, into 0, which is then refused
        // below.
        duration = format->duration > 0 ? format->duration / 1000.0
                                        : static_cast<double>(std::max<std::int64_t>(0, stream.duration)) * timeBase;
        if (duration <= 0) throw std::runtime_error("the video has no length");
    }

    // Each of these calls accepts null, so this also works after Open stopped halfway.
    void Free() {
        av_packet_free(&packet);
        sws_freeContext(scaler);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }

    bool IsAbandoned() const { return abandoned(context); }

    // FFmpeg polls this during blocking input, and 1 makes it give up. It holds a raw pointer to
    // this object, which must therefore stay where it is.
    static int Interrupt(void* stream) { return static_cast<VideoStream*>(stream)->IsAbandoned() ? 1 : 0; }

    // Times count from the stream's start, so a video whose first timestamp is not 0 still begins
    // at 0. A frame without a timestamp is placed at the start.
    double Time(const AVFrame& frame) const {
        const std::int64_t pts = frame.best_effort_timestamp == AV_NOPTS_VALUE ? start : frame.best_effort_timestamp;
        return static_cast<double>(pts - start) * timeBase;
    }

    void SeekBefore(double time) {
        // The inverse of Time: milliseconds back to ticks, plus the stream's offset.
        const auto target = start + static_cast<std::int64_t>(time / timeBase);
        // Lands on a keyframe at or before the target, since decoding can only begin there;
        // FrameAt then decodes forward to the exact time.
        Check(av_seek_frame(format, index, target, AVSEEK_FLAG_BACKWARD), "seek");
        // Drops what the decoder holds from the old position and lets it take packets again after
        // it was drained.
        avcodec_flush_buffers(codec);
        current.reset();
        next.reset();
        isDraining = isDrained = false;
    }

    /// The next frame, or empty at the end.
    FramePtr Decode() {
        FramePtr frame(av_frame_alloc());
        while (!IsAbandoned()) {
            // Asks for a frame before reading on, because one packet may yield several frames or
            // none. EAGAIN means the decoder needs more input.
            const int received = avcodec_receive_frame(codec, frame.get());
            if (received == 0) return frame;
            if (received == AVERROR_EOF) break;
            if (received != AVERROR(EAGAIN)) Check(received, "decode a frame");

            const int read = isDraining ? AVERROR_EOF : av_read_frame(format, packet);
            if (read == AVERROR_EOF) {
                isDraining = true;
                // An empty packet tells the decoder that no more input comes. It then hands out
                // the frames it held back and finally reports AVERROR_EOF.
                Check(avcodec_send_packet(codec, nullptr), "end the video");
                continue;
            }
            Check(read, "read the video");
            // Packets of other streams, such as sound, are read past.
            if (packet->stream_index == index) Check(avcodec_send_packet(codec, packet), "decode a frame");
            // The one packet is reused for each read, so its data has to be released first.
            av_packet_unref(packet);
        }
        isDrained = true;
        return nullptr;
    }

    const Abandoned abandoned;
    void* const context;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVPacket* packet = av_packet_alloc();
    int index = -1;
    double timeBase = 0; ///< Milliseconds a tick.
    // The stream's first timestamp, in ticks of timeBase.
    std::int64_t start = 0;
    double duration = 0;
    FramePtr current; ///< On show at the time asked for,
    FramePtr next;    ///< and the one after it, once decoded.
    // Set once the input has ended, though frames may still come out; isDrained then stops FrameAt
    // from decoding further.
    bool isDraining = false;
    bool isDrained = false;
};

} // namespace
} // namespace Quorvex

// The caller owns the returned stream. The callback and its context are kept and polled during
// later calls, so they must remain valid as long as the stream does.
QX_EXPORT Quorvex::IVideoStream* qx_openVideo(const char* location, bool (*abandoned)(void*), void* context) {
    av_log_set_level(AV_LOG_ERROR);
    return new Quorvex::VideoStream(location, abandoned, context);
}
