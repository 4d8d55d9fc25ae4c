#pragma once

#include "render-lesson/Storyboard.h"

#include <functional>
#include <istream>

namespace Quorvex::Lessons {

/// How many letters the longest version of a caption has in any language, by its place among the lesson's captions
/// (from 0) and its English text. It may throw, to stop at the caption's line.
using ReadingLength = std::function<int(std::size_t index, const std::string& english)>;

/// Plays a lesson's script (docs/lessons.md) through the rules library. Throws, with the line's number, at the first
/// thing that it shows or claims and the rules do not bear out. A caption stays up for long enough to read its longest
/// version; without `readingLength`, that is the English one.
Storyboard ReadScript(std::istream& script, const ReadingLength& readingLength = {});

} // namespace Quorvex::Lessons
