/*
 * Paints a scene in layers: the board, markers, pieces, then arrows. The constructor renders the
 * chess set's SVG files once into images, and Paint only copies these, so a film's many frames
 * need no further SVG work. One progress value, eased in Paint, drives sliding pieces, fading
 * captures and growing arrows alike. The cover is cut from a finished scene.
 */
#include "render-lesson/Painter.h"

#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include <algorithm>

namespace Quorvex::Lessons {
namespace {

constexpr int CELL = Painter::CELL;
constexpr double COVER_RADIUS = 30;

// The colours are 0xAARRGGBB; an alpha below FF lets the board show through.
constexpr QRgb COORDINATE = 0xB04A3018;
constexpr QRgb LAST_MOVE = 0x90F0C93C;
constexpr QRgb MARK = 0xA076B02E;
constexpr QRgb CHECK = 0xD0F02A2A;
constexpr QRgb DOT = 0xD0508A24;
constexpr QRgb MOVE_ARROW = 0xD846A020;
constexpr QRgb ATTACK_ARROW = 0xD8D12B2B;
constexpr QRgb ILLEGAL_ARROW = 0xB035466F;

// QColor's own constructor from a QRgb drops the alpha, so fromRgba is needed.
QColor Colour(QRgb rgba) {
    return QColor::fromRgba(rgba);
}

// Rank 0 lies at the bottom while y grows downwards: file 4, rank 1 has its top left corner at
// (360, 540).
QRectF RectOf(Cell cell) {
    return QRectF(cell.file * CELL, (7 - cell.rank) * CELL, CELL, CELL);
}

QFont Font(int size, QFont::Weight weight) {
    QFont font("Inter");
    font.setPixelSize(size);
    font.setWeight(weight);
    return font;
}

QImage Blank(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage Drawing(const QString& file, int size) {
    QSvgRenderer renderer(file);
    if (!renderer.isValid()) throw std::runtime_error("cannot read " + file.toStdString());
    QImage image = Blank({size, size});
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// Drawn into the stored board, so this happens once and not for each frame.
void DrawCoordinates(QImage& board) {
    QPainter painter(&board);
    painter.setFont(Font(17, QFont::DemiBold));
    painter.setPen(Colour(COORDINATE));
    for (int i = 0; i < 8; ++i) {
        painter.drawText(RectOf({0, i}).adjusted(4, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, QChar('1' + i));
        painter.drawText(RectOf({i, 0}).adjusted(0, 0, -4, -1), Qt::AlignRight | Qt::AlignBottom, QChar('a' + i));
    }
}

void DrawMarkers(QPainter& painter, const Scene& scene) {
    if (scene.lastMove)
        for (const Cell cell : {scene.lastMove->from, scene.lastMove->to})
            painter.fillRect(RectOf(cell), Colour(LAST_MOVE));
    for (const Cell cell : scene.marks)
        painter.fillRect(RectOf(cell), Colour(MARK));
    if (scene.kingInCheck) {
        // With a radius of 72 pixels, the glow is at full strength up to about 25 and then fades
        // out. Its last stop keeps the same red with zero alpha, so only the strength changes.
        QRadialGradient glow(RectOf(*scene.kingInCheck).center(), 0.8 * CELL);
        glow.setStops({{0.35, Colour(CHECK)}, {1, Colour(CHECK & RGB_MASK)}});
        painter.fillRect(RectOf(*scene.kingInCheck), glow);
    }
    for (const Cell cell : scene.dots) {
        // A capture gets a ring of radius 40.5 that shows around the piece, which is painted
        // later; an empty cell gets a dot of radius 14.4. A pawn taking en passant lands on an
        // empty cell and so gets the dot.
        const bool isCapture = scene.pieces.contains(cell);
        const double radius = (isCapture ? 0.45 : 0.16) * CELL;
        painter.setPen(isCapture ? QPen(Colour(DOT), 7) : QPen(Qt::NoPen));
        painter.setBrush(isCapture ? QBrush() : QBrush(Colour(DOT)));
        painter.drawEllipse(RectOf(cell).center(), radius, radius);
    }
}

void DrawNoEntrySign(QPainter& painter, QPointF centre) {
    constexpr double RADIUS = 24, ARM = 9;
    painter.setPen(QPen(Qt::white, 3));
    painter.setBrush(QColor::fromRgb(ATTACK_ARROW));
    painter.drawEllipse(centre, RADIUS, RADIUS);
    painter.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap));
    for (const QPointF arm : {QPointF(ARM, ARM), QPointF(ARM, -ARM)})
        painter.drawLine(centre - arm, centre + arm);
}

// The outline is built along the x axis from the origin, then turned and moved into place. For a
// line of 180 pixels the tip runs from 61, where the shaft has no length yet, to 166.5, just short
// of the target's centre.
void DrawArrow(QPainter& painter, const Arrow& arrow, double grown) {
    constexpr double TAIL = 0.3 * CELL, SHAFT = 8, HEAD = 34, BARB = 23;
    const QLineF line(RectOf(arrow.from).center(), RectOf(arrow.to).center());
    const double tip = std::lerp(TAIL + HEAD, line.length() - 0.15 * CELL, grown);
    const double neck = tip - HEAD;
    const QPolygonF outline(
        {{TAIL, -SHAFT}, {neck, -SHAFT}, {neck, -BARB}, {tip, 0}, {neck, BARB}, {neck, SHAFT}, {TAIL, SHAFT}});

    const bool isIllegal = arrow.kind == Arrow::Kind::Illegal;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Colour(isIllegal ? ILLEGAL_ARROW : arrow.kind == Arrow::Kind::Move ? MOVE_ARROW : ATTACK_ARROW));
    // QLineF measures angles anticlockwise, while rotate turns clockwise on a y axis that points
    // down, hence the minus.
    painter.drawPolygon(QTransform::fromTranslate(line.x1(), line.y1()).rotate(-line.angle()).map(outline));
    if (isIllegal && grown >= 1) DrawNoEntrySign(painter, line.center());
}

} // namespace

Painter::Painter(const QString& chessSetFolder) : board(Drawing(chessSetFolder + "/Board.svg", WIDTH)) {
    DrawCoordinates(board);
    // The letters are those of FEN, where capitals are White: 'N' loads wN.svg and 'n' loads
    // bN.svg.
    for (const char letter : std::string_view("KQRBNPkqrbnp")) {
        const QString name = (std::isupper(letter) ? "w" : "b") + QString(QChar(letter).toUpper());
        pieces[letter] = Drawing(chessSetFolder + "/" + name + ".svg", CELL);
    }
}

QImage Painter::Paint(const Scene& scene, double progress) const {
    // Starts and ends at rest: 0.25 becomes about 0.16, 0.5 stays 0.5, and 0 and 1 are unchanged.
    const double eased = progress * progress * (3 - 2 * progress);
    QImage image(WIDTH, HEIGHT, QImage::Format_RGB32);
    QPainter painter(&image);
    // A new QImage holds undefined pixels. Source mode overwrites them instead of blending with
    // them, and SourceOver must return before the translucent layers.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, board);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawMarkers(painter, scene);
    DrawPieces(painter, scene, eased);
    for (const Arrow& arrow : scene.arrows)
        DrawArrow(painter, arrow, arrow.isNew ? eased : 1);
    return image;
}

QImage Painter::Paint(const Cover& cover) const {
    // The corner is the cover's lower left cell, but copying starts at the top left, RANKS - 1
    // ranks higher.
    const QRectF top = RectOf({cover.corner.file, cover.corner.rank + Cover::RANKS - 1});
    const QImage part = Paint(cover.scene, 1).copy(top.x(), top.y(), Cover::FILES * CELL, Cover::RANKS * CELL);
    QImage image = Blank(part.size());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // As a brush the picture tiles from the origin, and it has the image's size, so it fills the
    // rounded shape without a shift.
    painter.setBrush(part);
    painter.drawRoundedRect(image.rect(), COVER_RADIUS, COVER_RADIUS);
    return image;
}

void Painter::DrawPieces(QPainter& painter, const Scene& scene, double progress) const {
    for (const auto& [cell, letter] : scene.pieces) {
        // Sliding pieces are left for the second loop, so that they pass over the others.
        if (std::ranges::count(scene.slides, cell, &Stroke::from) > 0) continue;
        // The captured piece fades slowly at first: halfway it still has an opacity of 0.75.
        painter.setOpacity(cell == scene.captured ? 1 - progress * progress : 1);
        painter.drawImage(RectOf(cell).topLeft(), pieces.at(letter));
    }
    painter.setOpacity(1);
    for (const Stroke& slide : scene.slides) {
        const QLineF way(RectOf(slide.from).topLeft(), RectOf(slide.to).topLeft());
        // The scene still holds the position before the move, so the piece is looked up where the
        // slide starts; a slide from an empty cell would throw.
        painter.drawImage(way.pointAt(progress), pieces.at(scene.pieces.at(slide.from)));
    }
}

} // namespace Quorvex::Lessons
