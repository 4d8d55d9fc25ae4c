#pragma once

#include <QImage>

#include <string>

/// The pictures of assets/art drawn from their SVG files, each kept in the profile at the size it was drawn, so that
/// a later start reads its pixels instead of parsing and drawing the file again.
///
/// An entry is found by the picture's name and the box, and holds a digest of the SVG that it was drawn from and one
/// of its pixels: an entry of another version of the file, or one that is damaged, is drawn again and replaced.
namespace Quorvex::DrawnArt {

/// The picture of that name drawn to fit the box, or at its own size when the box is empty; a null image when there
/// is no such picture. Safe on any thread.
QImage Get(const std::string& name, QSize box);

/// Draws an SVG document to fit the box, or at its own size when the box is empty; a null image when it is not one.
QImage DrawSvg(const QByteArray& svg, QSize box);

} // namespace Quorvex::DrawnArt
