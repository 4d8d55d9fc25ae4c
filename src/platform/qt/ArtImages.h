#pragma once

#include <QQuickItem>

#include <functional>

namespace Quorvex {

/// Registers `ArtImage` in the layouts' module `Quorvex`: an `Image` that loads its picture when the window next
/// polishes its items, just before it draws, rather than at each change of its source or size.
///
/// A picture whose size follows a layout that is still settling would otherwise be drawn once for each step: its
/// width, then its height, then the final size of its box.
void RegisterArtImages();

/// Calls `found` with the address and the size in pixels of each picture below the root that showing the root would
/// load and that is not loaded yet: of those `ArtImage`s that no hidden item between holds back.
void ForEachArtToLoad(QQuickItem& root, const std::function<void(const QUrl& source, QSize size)>& found);

} // namespace Quorvex
