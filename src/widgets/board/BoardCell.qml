import QtQuick

// Lies on a square of its parent, a ChessBoard or a BoardLayer. Fractions lie between squares.
Item {
    property real file: 0
    property real rank: 0

    x: (parent.flipped ? 7 - file : file) * width
    y: (parent.flipped ? rank : 7 - rank) * height
    width: parent.width / 8
    height: width
}
