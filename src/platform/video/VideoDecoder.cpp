/*
 * Steers a decoding thread through a few fields under one mutex. `Open` and `Request` note what is
 * wanted and wake the thread, `Run` opens the stream or decodes with the lock released, and
 * `Answer` merges the result into `news` for `Take`. Raising `video` on an open, a close or the
 * shutdown makes the stream in use stale, so that it gives up and its answer is dropped.
 */
#include "platform/video/VideoDecoder.h"

#include "platform/Plugin.h"
#include "platform/video/IVideoStream.h"

#include <memory>
#include <type_traits>

namespace Quorvex {
namespace {

/// Loads the decoder at the first video that a process opens.
OpenVideoStream VideoOpener() {
    static const OpenVideoStream open =
        Plugin("video-plugin").Find<std::remove_pointer_t<OpenVideoStream>>("qx_openVideo");
    return open;
}

} // namespace

/// A stream of the plug-in's, which gives up once its video is no longer the one wanted.
class VideoDecoder::Stream {
public:
    Stream(VideoDecoder& decoder, std::uint64_t video, const std::string& location)
        : decoder(decoder), video(video), stream(VideoOpener()(location.c_str(), &Stream::IsAbandoned, this)) {}

    double Duration() const { return stream->Duration(); }

    /// Empty when abandoned.
    std::optional<Frame> FrameAt(double time) {
        const auto found = stream->FrameAt(time);
        if (!found) return std::nullopt;
        QImage picture(found->width, found->height, QImage::Format_RGB32);
        stream->Draw(picture.bits(), static_cast<int>(picture.bytesPerLine()));
        return Frame{std::move(picture), found->from, found->until};
    }

private:
    static bool IsAbandoned(void* stream) {
        const auto& self = *static_cast<Stream*>(stream);
        return self.decoder.IsStale(self.video);
    }

    // Declared before `stream`, as `video` is, because opening the stream can already call
    // `IsAbandoned`, which reads both.
    VideoDecoder& decoder;
    const std::uint64_t video;
    const std::unique_ptr<IVideoStream> stream;
};

VideoDecoder::VideoDecoder() : thread(&VideoDecoder::Run, this) {}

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
    // Checked under the same lock as the writes, so no `Open` can slip in between and receive an
    // older video's news. Fields merge one by one: a duration not yet taken stays when a frame
    // arrives.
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
        // Several opens before the thread wakes count as one: if `video` goes from 1 to 3
        // meanwhile, only the third location is opened.
        wake.wait(lock, [&] { return isQuitting || video != opened || (stream && wanted); });
        if (isQuitting) return;
        try {
            if (video != opened) {
                opened = video;
                const std::string path = location;
                // Released before the stream is touched, because `IsStale` and `Answer` lock the
                // same mutex on this thread and would deadlock.
                lock.unlock();
                stream.reset();
                if (path.empty()) continue;
                stream = std::make_unique<Stream>(*this, opened, path);
                Answer(opened, {.duration = stream->Duration()});
                continue;
            }
            // The wait ended with neither a quit nor a new video, so a request is there to take.
            const auto [time, request] = *std::exchange(wanted, std::nullopt);
            lock.unlock();
            if (auto frame = stream->FrameAt(time)) {
                frame->request = request;
                Answer(opened, {.frame = std::move(frame)});
            }
        } catch (const std::exception& error) {
            if (lock.owns_lock()) lock.unlock();
            stream.reset();
            // A stream that gives up may throw as well; its number is old by then, so `Answer`
            // drops the error.
            Answer(opened, {.error = error.what()});
        }
    }
}

} // namespace Quorvex
