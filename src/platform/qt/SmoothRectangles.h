#pragma once

namespace Quorvex {

/// Makes every rounded `Rectangle` created from now on draw with smooth edges. QtQuick must have been imported.
///
/// The software renderer pieces such a rectangle together from whole pixels and does not antialias a gradient's
/// outline. On a scaled canvas that leaves steps on the corners and seams between the pieces.
void UseSmoothRectangles();

} // namespace Quorvex
