#pragma once

#include <QImage>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace Quorvex {

/// Decodes one video at a time on a thread of its own. Nothing here waits for that thread: the calls only note what is
/// wanted, and `Take` collects what has been done. The thread holds the lock only to read a request or leave an
/// answer, never while it reads or decodes. Times are milliseconds from the video's start.
class VideoDecoder {
public:
    struct Frame {
        QImage picture;
        double from = 0;  ///< When it appears,
        double until = 0; ///< and when the next one does, or the end.
        std::uint64_t request = 0;
    };

    /// What came since the last `Take`, for the video opened last.
    struct News {
        std::optional<double> duration; ///< Once it is open.
        std::optional<std::string> error;
        std::optional<Frame> frame; ///< The latest answer.
    };

    VideoDecoder();
    /// Stops the thread, which gives up at its next step.
    ~VideoDecoder();

    /// A local path or a URL. What was open is dropped.
    void Open(const std::string& location);
    void Close();
    /// Asks for the frame on show at that time; a newer request replaces one not yet begun. Answers its number.
    std::uint64_t Request(double time);
    News Take();

private:
    class Stream;

    void Run();
    bool IsStale(std::uint64_t video) const;
    void Answer(std::uint64_t video, News news);

    mutable std::mutex mutex;
    std::condition_variable wake;
    std::uint64_t video = 0; ///< Counts the opens and closes.
    std::string location;    ///< Of that video; empty when closed.
    std::optional<std::pair<double, std::uint64_t>> wanted;
    std::uint64_t requests = 0;
    News news;
    bool isQuitting = false;
    std::thread thread; // Last, so that it starts after the rest.
};

} // namespace Quorvex
