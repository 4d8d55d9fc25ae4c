import QtQuick

Item {
    id: commentRoot

    property string text
    property bool fromPlayer

    width: Theme.cellWidth(parent, 896)
    height: commentBubble.height

    Card {
        id: commentBubble
        x: commentRoot.fromPlayer ? parent.width - width : 0
        width: parent.width - 128
        height: commentText.height + 2 * commentText.y
        radius: Theme.radiusSmall
        color: commentRoot.fromPlayer ? Theme.blue : Theme.card

        Label { id: commentText; x: Theme.margin; y: 24; width: parent.width - 2 * x; wrap: true; text: commentRoot.text }
    }
}
