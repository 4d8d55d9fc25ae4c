import QtQuick

// Lights up while its side is to move. Games against the computer have no time limit.
Rectangle {
    id: turnRoot

    property string text
    property bool active: false

    width: 290
    height: 104
    radius: Theme.radiusSmall
    color: active ? Theme.running : Theme.bar
    border.color: Theme.green
    border.width: active ? 3 : 0

    Line {
        anchors.centerIn: parent
        scale: Math.min(1, (parent.width - 32) / Math.max(1, width))

        Icon { name: "all_inclusive"; size: 40; color: turnRoot.active ? Theme.gold : Theme.faint }
        Label { text: turnRoot.text; size: Theme.small; bold: true; color: turnRoot.active ? Theme.gold : Theme.faint }
    }
}
