#include "platform/FramePacer.h"

#include <algorithm>

namespace Quorvex {
namespace {

constexpr double COUNTED_MILLISECONDS = 100;
constexpr double SHORTEST_MILLISECONDS = 4;

} // namespace

std::optional<double> FramePacer::Drawn(double now) {
    // The first picture is the loader's, drawn as the window shows: the first frame, which makes the game's bindings,
    // begins at once after it, and the frames that follow it are taken to be as long as the start's are.
    if (!began) {
        recent.push_back({now, FRAME_MILLISECONDS});
        return 0.0;
    }
    // A second picture of the frame, or one of Qt's own animations, which the frames do not follow.
    if (lastDrawn && *began <= *lastDrawn) return std::nullopt;
    lastDrawn = now;
    recent.push_back({now, now - *began});
    while (recent.front().drawn < now - COUNTED_MILLISECONDS)
        recent.pop_front();
    const double longest = std::ranges::max(recent, {}, &Frame::milliseconds).milliseconds;
    const double wait = std::max(FRAME_MILLISECONDS - longest, *began + SHORTEST_MILLISECONDS - now);
    // Within a millisecond of the frames' own time is their own time.
    if (*began + FRAME_MILLISECONDS - now - wait < 1) return std::nullopt;
    return std::max(0.0, wait);
}

} // namespace Quorvex
