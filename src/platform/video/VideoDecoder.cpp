#include "platform/video/VideoDecoder.h"

#include <fmt/format.h>

#include <functional>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace Quorvex {
namespace {

/// Farther ahead than this, a jump is sought rather than decoded through.
constexpr double DECODE_THROUGH_MS = 3000;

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

} // namespace

/// The open file, its decoder, and the two frames about the time last asked for.
class VideoDecoder::Stream {
public:
    using Abandoned = std::function<bool()>;

    Stream(const std::string& location, Abandoned abandoned) : abandoned(std::move(abandoned)) {
        try {
            Open(location);
        } catch (...) {
            Free();
            throw;
        }
    }

    ~Stream() { Free(); }

    double Duration() const { return duration; }

    /// Empty when abandoned.
    std::optional<Frame> FrameAt(double time) {
        if (!current || time < Time(*current) || time > Time(*current) + DECODE_THROUGH_MS) SeekBefore(time);
        while (!abandoned()) {
            if (!current) {
                current = Decode();
                if (!current) throw std::runtime_error("the video has no frames there");
                continue;
            }
            if (!next && !isDrained) next = Decode();
            if (!next || Time(*next) > time) return Frame{Picture(), Time(*current), next ? Time(*next) : duration};
            current = std::move(next);
        }
        return std::nullopt;
    }

private:
    void Open(const std::string& location) {
        format = avformat_alloc_context();
        format->interrupt_callback = {&Stream::Interrupt, this};
        if (const int result = avformat_open_input(&format, location.c_str(), nullptr, nullptr); result < 0) {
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
        timeBase = av_q2d(stream.time_base) * 1000;
        start = stream.start_time == AV_NOPTS_VALUE ? 0 : stream.start_time;
        duration = format->duration > 0 ? format->duration / 1000.0
                                        : static_cast<double>(std::max<std::int64_t>(0, stream.duration)) * timeBase;
        if (duration <= 0) throw std::runtime_error("the video has no length");
    }

    void Free() {
        av_packet_free(&packet);
        sws_freeContext(scaler);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }

    static int Interrupt(void* stream) { return static_cast<Stream*>(stream)->abandoned() ? 1 : 0; }

    double Time(const AVFrame& frame) const {
        const std::int64_t pts = frame.best_effort_timestamp == AV_NOPTS_VALUE ? start : frame.best_effort_timestamp;
        return static_cast<double>(pts - start) * timeBase;
    }

    void SeekBefore(double time) {
        const auto target = start + static_cast<std::int64_t>(time / timeBase);
        Check(av_seek_frame(format, index, target, AVSEEK_FLAG_BACKWARD), "seek");
        avcodec_flush_buffers(codec);
        current.reset();
        next.reset();
        isDraining = isDrained = false;
    }

    /// The next frame, or empty at the end.
    FramePtr Decode() {
        FramePtr frame(av_frame_alloc());
        while (!abandoned()) {
            const int received = avcodec_receive_frame(codec, frame.get());
            if (received == 0) return frame;
            if (received == AVERROR_EOF) break;
            if (received != AVERROR(EAGAIN)) Check(received, "decode a frame");

            const int read = isDraining ? AVERROR_EOF : av_read_frame(format, packet);
            if (read == AVERROR_EOF) {
                isDraining = true;
                Check(avcodec_send_packet(codec, nullptr), "end the video");
                continue;
            }
            Check(read, "read the video");
            if (packet->stream_index == index) Check(avcodec_send_packet(codec, packet), "decode a frame");
            av_packet_unref(packet);
        }
        isDrained = true;
        return nullptr;
    }

    QImage Picture() {
        const AVFrame& frame = *current;
        scaler =
            sws_getCachedContext(scaler, frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
                                 frame.width, frame.height, AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler) throw std::runtime_error("cannot convert the video's frames");
        QImage picture(frame.width, frame.height, QImage::Format_RGB32);
        uint8_t* const target[] = {picture.bits()};
        const int stride[] = {static_cast<int>(picture.bytesPerLine())};
        sws_scale(scaler, frame.data, frame.linesize, 0, frame.height, target, stride);
        return picture;
    }

    Abandoned abandoned;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVPacket* packet = av_packet_alloc();
    int index = -1;
    double timeBase = 0; ///< Milliseconds a tick.
    std::int64_t start = 0;
    double duration = 0;
    FramePtr current; ///< On show at the time asked for,
    FramePtr next;    ///< and the one after it, once decoded.
    bool isDraining = false;
    bool isDrained = false;
};

VideoDecoder::VideoDecoder() : thread(&VideoDecoder::Run, this) {
    av_log_set_level(AV_LOG_ERROR);
}

VideoDecoder::~VideoDecoder() {
    {
        const std::scoped_lock lock(mutex);
        isQuitting = true;
        ++video;
    }
    wake.notify_one();
    thread.join();
}

void VideoDecoder::Open(const std::string& path) {
    {
        const std::scoped_lock lock(mutex);
        ++video;
        location = path;
        wanted.reset();
        news = {};
    }
    wake.notify_one();
}

void VideoDecoder::Close() {
    Open("");
}

std::uint64_t VideoDecoder::Request(double time) {
    const std::scoped_lock lock(mutex);
    wanted.emplace(time, ++requests);
    wake.notify_one();
    return requests;
}

VideoDecoder::News VideoDecoder::Take() {
    const std::scoped_lock lock(mutex);
    return std::exchange(news, {});
}

bool VideoDecoder::IsStale(std::uint64_t opened) const {
    const std::scoped_lock lock(mutex);
    return opened != video;
}

void VideoDecoder::Answer(std::uint64_t opened, News answer) {
    const std::scoped_lock lock(mutex);
    if (opened != video) return;
    if (answer.duration) news.duration = answer.duration;
    if (answer.error) news.error = answer.error;
    if (answer.frame) news.frame = std::move(answer.frame);
}

void VideoDecoder::Run() {
    std::uint64_t opened = 0;
    std::unique_ptr<Stream> stream;
    while (true) {
        std::unique_lock lock(mutex);
        wake.wait(lock, [&] { return isQuitting || video != opened || (stream && wanted); });
        if (isQuitting) return;
        try {
            if (video != opened) {
                opened = video;
                const std::string path = location;
                lock.unlock();
                stream.reset();
                if (path.empty()) continue;
                stream = std::make_unique<Stream>(path, [this, opened] { return IsStale(opened); });
                Answer(opened, {.duration = stream->Duration()});
                continue;
            }
            const auto [time, request] = *std::exchange(wanted, std::nullopt);
            lock.unlock();
            if (auto frame = stream->FrameAt(time)) {
                frame->request = request;
                Answer(opened, {.frame = std::move(frame)});
            }
        } catch (const std::exception& error) {
            if (lock.owns_lock()) lock.unlock();
            stream.reset();
            Answer(opened, {.error = error.what()});
        }
    }
}

} // namespace Quorvex
