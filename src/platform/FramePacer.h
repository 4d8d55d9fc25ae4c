#pragma once

#include <deque>
#include <optional>

namespace Quorvex {

/// When the game's next frame begins in a real window, so that each picture follows the last within a frame's time.
/// A frame begins 16 ms after the last one began and its picture is drawn as it ends, so that a frame longer than the
/// one before comes that much later after the last picture: a frame of 12 ms after one of 2 left 26 ms between the two
/// pictures, as the start's frames, some long and some short, did. The next frame begins 16 ms after the last picture
/// less the longest frame of the last tenth of a second, so that one as long still draws its picture within 16 ms of
/// the last: at once after frames of 16 ms, 16 ms after the last began while frames are as long as each other, and no
/// sooner than 4 ms after the last began. The first picture counts as a frame of 16 ms, since the start's frames after
/// it take nearly all of theirs. Times are milliseconds of a steady clock.
class FramePacer {
public:
    static constexpr double FRAME_MILLISECONDS = 16;

    /// A frame begins.
    void Began(double now) { began = now; }
    /// A picture has been drawn: how long after now the next frame is to begin, where that is sooner than 16 ms after
    /// the last one began.
    std::optional<double> Drawn(double now);

private:
    struct Frame {
        double drawn;
        double milliseconds;
    };

    std::optional<double> began;
    std::optional<double> lastDrawn;
    /// The frames drawn in the last tenth of a second: when, and how long after its beginning.
    std::deque<Frame> recent;
};

} // namespace Quorvex
