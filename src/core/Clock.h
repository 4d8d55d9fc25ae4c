#pragma once

#include <cstdint>
#include <memory>

namespace Quorvex {

class Task;

/// The one source of time, and the frame that runs on it. On virtual time a test plays ten minutes in a second.
class Clock {
public:
    /// The parts of a frame, in order.
    enum class Phase { Update, Delays, Routines, Tweens, EndOfFrame };

    static constexpr double FRAME_SECONDS = 1.0 / 60;

    /// Seconds since the start, as of this frame. `Time` and `DeltaTime` follow `timeScale`.
    static double Time();
    static double UnscaledTime();
    /// `UnscaledTime` and the real time that has passed since this frame began: the moment of a tap that comes between
    /// frames, which may be long after the last one began. On virtual time it is `UnscaledTime`.
    static double UnscaledNow();
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static std::int64_t Frame();
    static bool IsNewSecond();
    static inline float timeScale = 1;

    /// The device's clock: milliseconds since 1970-01-01 UTC.
    static std::int64_t UtcMilliseconds();

    /// Compares sums of frame times, which are never exact.
    static bool Reached(double time, double due) { return time >= due - 1e-6; }

    /// Ticks the task in that phase of every frame until it is cancelled.
    static void Schedule(Phase phase, std::shared_ptr<Task> task);

    /// Runs one frame that took that long. Whatever a task throws is logged, and the frame goes on.
    static void Step(double seconds);

    /// From now on the device's clock moves only with the frames.
    static void UseVirtualTime(std::int64_t utcMilliseconds);
    static void UseRealTime();
    static bool IsVirtual();

    /// Runs frames for that long: at once on virtual time, in step with the wall clock otherwise.
    static void Advance(double seconds, double frameSeconds = FRAME_SECONDS);

    /// Keeps virtual time from running ahead of work on a real thread or socket, or of work spread over frames: while
    /// one exists, `Advance` runs frames of no length. Real time takes no notice.
    class Hold {
    public:
        Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold();
    };
};

} // namespace Quorvex
