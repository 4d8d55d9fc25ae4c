import QtQuick

// Points from one square of its parent, a ChessBoard or a BoardLayer, to another.
Item {
    id: arrowRoot

    property real thickness: 20
    property color startColor: color
    property color color: Theme.green

    anchors.fill: parent
    visible: false
    opacity: 0.8

    BoardLayer {
        BoardCell { id: arrowStart }
        BoardCell { id: arrowEnd }
    }
    readonly property bool flipped: parent.flipped

    Item {
        readonly property real dx: arrowEnd.x - arrowStart.x
        readonly property real dy: arrowEnd.y - arrowStart.y

        x: arrowStart.x + arrowStart.width / 2
        y: arrowStart.y + arrowStart.height / 2
        width: Math.hypot(dx, dy)
        transformOrigin: Item.Left
        rotation: Math.atan2(dy, dx) * 180 / Math.PI

        Rectangle {
            x: arrowStart.width * 0.3
            y: -height / 2
            width: arrowHead.x + arrowHead.size * 8 / 24 - x + 1
            height: arrowRoot.thickness
            antialiasing: true
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: arrowRoot.startColor }
                GradientStop { position: 1; color: arrowRoot.color }
            }
        }
        // The glyph's triangle runs from 8 to 19 of its 24 units.
        Icon {
            id: arrowHead
            x: parent.width - size * 19 / 24
            y: -size / 2
            name: "play_arrow"
            size: 72 + arrowRoot.thickness * 2
            color: arrowRoot.color
        }
    }
}
