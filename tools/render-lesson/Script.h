#pragma once

#include "render-lesson/Storyboard.h"

#include <istream>

namespace Quorvex::Lessons {

/// Plays a lesson's script (docs/lessons.md) through the rules library. Throws, with the line's number, at the first
/// thing that it shows or claims and the rules do not bear out.
Storyboard ReadScript(std::istream& script);

} // namespace Quorvex::Lessons
