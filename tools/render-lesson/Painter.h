#pragma once

#include "render-lesson/Storyboard.h"

#include <QImage>

class QPainter;

namespace Quorvex::Lessons {

/// Draws scenes: the board in one of the game's chess sets. The game shows the captions, in the player's language.
class Painter {
public:
    static constexpr int CELL = 90;
    static constexpr int WIDTH = 8 * CELL;
    static constexpr int HEIGHT = WIDTH;

    explicit Painter(const QString& chessSetFolder);

    /// `progress` runs from 0 to 1 through an animated shot.
    QImage Paint(const Scene& scene, double progress) const;
    QImage Paint(const Cover& cover) const;

private:
    void DrawPieces(QPainter& painter, const Scene& scene, double progress) const;

    QImage board;
    std::map<char, QImage> pieces;
};

} // namespace Quorvex::Lessons
