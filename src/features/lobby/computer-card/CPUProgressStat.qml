import QtQuick

// One level of the computer: its king, its number and the player's best result against it.
Well {
    id: statRoot
    property alias source: statKing.source
    property alias text: statLevel.text
    property alias kingName: statName.text
    property string star: "StarEmpty"
    property bool current: false
    property bool locked: false

    height: parent.rowHeight
    radius: Theme.radiusSmall
    color: Theme.alpha(Theme.well, current ? 1 : 0.6)
    border.color: Theme.gold
    border.width: current ? 4 : 0

    Art { id: statKing; anchors.horizontalCenter: parent.horizontalCenter; y: 10; size: 96; opacity: statRoot.locked ? 0.35 : 1 }
    Art { x: parent.width - 42; y: 4; size: 38; name: statRoot.star; visible: !statRoot.locked }
    Art { anchors.horizontalCenter: parent.horizontalCenter; y: 34; size: 52; name: "Lock"; visible: statRoot.locked }
    Label { id: statName; x: 6; y: 108; width: parent.width - 12; centered: true; size: Theme.tiny; bold: true; muted: statRoot.locked }
    Caption { id: statLevel; x: 6; y: 138; width: parent.width - 12; centered: true; size: Theme.tiny }
}
