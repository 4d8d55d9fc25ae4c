import QtQuick

// Marks a square that the selected piece can go to: a dot, or a ring around a piece that it would take.
BoardCell {
    property bool captures: false

    Disc {
        readonly property color ink: Theme.moveDot

        anchors.centerIn: parent
        width: parent.width * (parent.captures ? 0.96 : 0.32)
        height: width
        color: parent.captures ? "transparent" : ink
        border.color: ink
        border.width: parent.captures ? parent.width * 0.08 : 0
    }
}
