import QtQuick

// One step of the ladder: its reward over its marker, which lies on the streak bar.
Item {
    id: rungRoot
    property string coins
    property string gems
    // "ahead", "reached" or "broken"
    property string marker: "ahead"
    property int number

    width: parent.cellWidth
    height: 300

    Well {
        width: parent.width
        height: 204
        radius: Theme.radiusSmall
        border.width: rungRoot.marker === "reached" ? 3 : 0
        border.color: Theme.green
        Stack {
            x: 6
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 12
            spacing: 6
            Art { name: "Coins" + Math.max(1, Math.min(4, rungRoot.number)); size: 80 }
            Label { text: rungRoot.coins; size: Theme.small; bold: true; color: Theme.gold }
            Amount { visible: text !== ""; art: "Gem"; text: rungRoot.gems; size: Theme.small }
        }
    }
    Disc {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 72
        height: 72
        color: ({ reached: Theme.green, broken: Theme.red })[rungRoot.marker] ?? Theme.raised
        border.color: Theme.card
        border.width: 5
        Icon { id: tick; anchors.centerIn: parent; visible: rungRoot.marker === "reached"; name: "check"; size: 48 }
        Icon { id: cross; anchors.centerIn: parent; visible: rungRoot.marker === "broken"; name: "close"; size: 48 }
        Label { anchors.centerIn: parent; visible: rungRoot.marker === "ahead"; text: rungRoot.number; size: Theme.small; bold: true }
    }
}
