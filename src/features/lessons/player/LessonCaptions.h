#pragma once

#include "platform/Strings.h"

#include <optional>
#include <string>
#include <vector>

namespace Quorvex {

/// What a lesson's video says, for the player to read under the board in the player's language: each caption from the
/// time at which it starts until the next one does. The build writes the times beside the lesson's cover, with the
/// English, which the lesson's script holds; the other languages have it in "LessonCaptionsTable".
class LessonCaptions {
public:
    LessonCaptions() = default;
    /// Those of a lesson's video; none for a lesson that this build has no captions for.
    static LessonCaptions Of(const std::string& videoId);
    /// Its lines: "<start in milliseconds> <English text>".
    LessonCaptions(const std::string& videoId, std::string_view lines);

    /// The index of the caption on show at that time of the video, if any.
    std::optional<std::size_t> IndexAt(double milliseconds) const;
    const LocalizedText& operator[](std::size_t index) const { return cues.at(index).text; }

private:
    struct Cue {
        double startMs = 0;
        LocalizedText text;
    };

    std::vector<Cue> cues;
};

} // namespace Quorvex
