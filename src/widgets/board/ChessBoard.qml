import QtQuick

// The squares, markers and pieces. Children lie over the pieces.
Rectangle {
    id: boardRoot

    property bool flipped: false
    property color light: Theme.squareLight
    property color dark: Theme.squareDark

    component Highlight: BoardCell {
        property color color

        visible: false
        Rectangle { anchors.fill: parent; color: parent.color }
    }

    width: 960
    height: width
    color: light

    Repeater {
        model: 64

        BoardCell {
            required property int index

            objectName: "abcdefgh"[file] + (rank + 1)
            parent: boardRoot
            file: index % 8
            rank: Math.floor(index / 8)

            Rectangle { anchors.fill: parent; visible: (parent.file + parent.rank) % 2 === 0; color: boardRoot.dark }
        }
    }

    Highlight { id: opponentFromIndicator; color: Theme.opponentFrom }
    Highlight { id: opponentToIndicator; color: Theme.opponentTo }
    Highlight { id: playerFromIndicator; color: Theme.playerFrom }
    Highlight { id: playerToIndicator; color: Theme.playerTo }
    BoardCell {
        id: kingCheckIndicator
        visible: false

        Rectangle { anchors.fill: parent; color: Theme.alpha(Theme.red, 0.45) }
        Disc { anchors.fill: parent; anchors.margins: 8; color: Theme.alpha(Theme.check, 0.7) }
    }

    Repeater {
        model: 8

        Item {
            required property int index
            readonly property real cell: boardRoot.width / 8

            Label {
                x: 6
                y: parent.index * parent.cell + 2
                text: boardRoot.flipped ? parent.index + 1 : 8 - parent.index
                size: Theme.tiny
                bold: true
                color: parent.index % 2 ? boardRoot.light : Qt.darker(boardRoot.dark, 1.25)
            }
            Label {
                x: (parent.index + 1) * parent.cell - width - 5
                y: boardRoot.height - height - 1
                text: "abcdefgh"[boardRoot.flipped ? 7 - parent.index : parent.index]
                size: Theme.tiny
                bold: true
                color: parent.index % 2 ? Qt.darker(boardRoot.dark, 1.25) : boardRoot.light
            }
        }
    }

    BoardLayer { id: dotLayer }
    BoardLayer { id: pieceLayer }

    BoardCell {
        id: dragIndicator

        // "", "valid" or "invalid"
        property string verdict
        readonly property color ink: ({ valid: Theme.lime, invalid: Theme.red })[verdict] ?? "white"

        visible: false
        Rectangle { anchors.fill: parent; color: Theme.alpha(parent.ink, 0.3); border.color: parent.ink; border.width: 6 }
    }
    Art { id: dragGhost; z: 1; size: parent.width / 8 * 1.5; visible: false }
}
