import QtQuick

// The pieces that one side has taken, and its lead in material.
Item {
    height: 60

    Row {
        id: capturedSlots
        x: Theme.margin
        spacing: 8

        Repeater {
            model: 5

            Rectangle {
                id: capturedSlot

                required property int index
                property alias source: capturedArt.source
                property string text
                property bool latest: false

                objectName: "capturedSlot" + index
                visible: false
                width: capturedLine.width + (text ? 20 : 8)
                height: 60
                radius: 16
                color: Theme.slate
                border.color: Theme.gold
                border.width: latest ? 3 : 0

                Line {
                    id: capturedLine
                    x: 4
                    y: 4
                    spacing: 0

                    Art { id: capturedArt; size: 52 }
                    Label { visible: text !== ""; text: capturedSlot.text; size: Theme.small; bold: true }
                }
            }
        }
    }
    Label {
        id: scoreText
        anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
        size: Theme.small
        bold: true
        color: Theme.lime
    }
}
