import QtQuick

// One side's face, name and rating. Children, such as a clock, go to its right end.
Item {
    id: playerBarRoot

    default property alias trailing: playerBarTrailing.data
    property alias overAvatar: playerBarOverAvatar.data
    property string playerName
    property string detail
    property url flag

    height: 176

    Tappable {
        id: profileButton
        x: Theme.margin
        // No wider than what it shows: the bar's empty middle is left to the bubbles of the buttons below.
        width: Math.min(playerBarTrailing.x - x - Theme.gap,
                        avatar.width + 24 + Math.max(nameLabel.implicitWidth, detailLine.implicitWidth))
        height: parent.height
        pressedScale: 1

        Avatar { id: avatar; anchors.verticalCenter: parent.verticalCenter; playerName: playerBarRoot.playerName }
        Item { id: playerBarOverAvatar; anchors.fill: avatar }
        Stack {
            x: avatar.width + 24
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x
            spacing: 6
            centered: false

            Label { id: nameLabel; text: playerBarRoot.playerName; size: Theme.body; bold: true }
            Line {
                id: detailLine
                visible: playerBarRoot.detail !== ""

                Flag { source: playerBarRoot.flag; visible: playerBarRoot.flag.toString() !== "" }
                Caption { id: detailLabel; text: playerBarRoot.detail; size: Theme.small }
            }
        }
    }
    Line {
        id: playerBarTrailing
        x: parent.width - width - Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gap
    }
}
