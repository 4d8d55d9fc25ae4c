/*
 * Reads a lesson's caption lines into a list of timed cues, and finds the cue for a moment of the
 * video by binary search.
 */
#include "features/lessons/player/LessonCaptions.h"

#include "core/Log.h"
#include "platform/Resources.h"

#include <algorithm>
#include <charconv>

namespace Quorvex {

LessonCaptions LessonCaptions::Of(const std::string& videoId) {
    const std::string path = "lessons/" + videoId + ".captions";
    if (Resources::Exists(path)) return LessonCaptions(videoId, Resources::Read(path));
    Log::Info("LessonCaptions::Of() {} has no captions in this build", videoId);
    return {};
}

LessonCaptions::LessonCaptions(const std::string& videoId, std::string_view lines) {
    while (!lines.empty()) {
        const std::string_view line = lines.substr(0, lines.find('\n'));
        // The extra character is the line break. The last line may have none, and the minimum then
        // keeps the cut within the text.
        lines.remove_prefix(std::min(lines.size(), line.size() + 1));
        const auto space = line.find(' ');
        int startMs = 0;
        const auto [end, error] = std::from_chars(line.data(), line.data() + std::min(space, line.size()), startMs);
        // The number must end right at the first space: "1500 Hello" gives 1500 and "Hello", while
        // "15x Hello" or a blank line throws.
        if (space == line.npos || error != std::errc{} || end != line.data() + space)
            throw std::runtime_error("A lesson's caption is not \"<milliseconds> <text>\": " + std::string(line));
        // Keys count from 1 in the order of the lines, so a line put in the middle shifts the keys
        // of those after it.
        const std::string key = videoId + "." + std::to_string(cues.size() + 1);
        cues.push_back(
            {static_cast<double>(startMs), {"LessonCaptionsTable", key, {}, std::string(line.substr(space + 1))}});
    }
}

std::optional<std::size_t> LessonCaptions::IndexAt(double milliseconds) const {
    // The search needs ascending start times, and the constructor keeps the order of the lines.
    // With cues at 500 and 1500, a time of 499 has none, 1499 gives index 0 and 1500 gives 1.
    const auto next = std::ranges::upper_bound(cues, milliseconds, {}, &Cue::startMs);
    if (next == cues.begin()) return std::nullopt;
    return static_cast<std::size_t>(next - cues.begin() - 1);
}

} // namespace Quorvex
