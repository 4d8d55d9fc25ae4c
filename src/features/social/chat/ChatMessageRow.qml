import QtQuick

Item {
    id: messageRoot
    property bool isPlayer: false
    property bool notSent: false

    width: Theme.cellWidth(parent, 896)
    height: messageTime.y + messageTime.height

    Caption { id: dayHeader; width: parent.width; height: 84; centered: true; bold: true }
    Avatar { id: author; x: messageRoot.isPlayer ? parent.width - width : 0; y: bubble.y + 4; size: 84 }
    Rectangle {
        id: bubble
        x: messageRoot.isPlayer ? author.x - width - 16 : author.width + 16
        y: dayHeader.visible ? dayHeader.height + 8 : 0
        width: messageText.contentWidth + 56
        height: messageText.height + 48
        radius: Theme.radius
        color: messageRoot.isPlayer ? Theme.faces.blue.lip : Theme.raised
        opacity: messageRoot.notSent ? 0.55 : 1

        Label { id: messageText; x: 28; y: 24; width: 620; wrap: true; horizontalAlignment: Text.AlignLeft }
    }
    Caption {
        id: messageTime
        x: messageRoot.isPlayer ? bubble.x + bubble.width - width - 16 : bubble.x + 16
        y: bubble.y + bubble.height + 6
        size: Theme.tiny
        color: messageRoot.notSent ? Theme.coral : Theme.mutedText
    }
}
