import QtQuick

// Spans a board, for BoardCells and BoardArrows to lie in.
Item {
    readonly property bool flipped: parent.flipped

    anchors.fill: parent
}
