#pragma once

#include <string>
#include <vector>

namespace Quorvex::Lessons {

struct Frame {
    std::string jpeg;
    int milliseconds = 0;
};

/// A silent Motion JPEG film. Each frame has its own duration, so a still costs one picture; and each is a key frame,
/// so a player can seek anywhere.
std::string WriteMp4(const std::vector<Frame>& frames, int width, int height);

} // namespace Quorvex::Lessons
