#pragma once

namespace Quorvex {

/// Registers `ArtImage` in the layouts' module `Quorvex`: an `Image` that loads its picture when the window next
/// polishes its items, just before it draws, rather than at each change of its source or size.
///
/// A picture whose size follows a layout that is still settling would otherwise be drawn once for each step: its
/// width, then its height, then the final size of its box.
void RegisterArtImages();

} // namespace Quorvex
