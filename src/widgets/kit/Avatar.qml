import QtQuick

// A player's round picture, or the initial of `playerName` on a colour.
Item {
    id: avatarRoot

    property real size: 116
    property string name
    property url source: name ? "image://art/" + name : ""
    property string playerName
    property color color: "#2B7FB8"
    property color ringColor: Theme.raised
    // A league's ring, drawn in place of the plain one.
    property url ring
    property bool glow: false
    // "", "online", "away" or "offline"
    property string status
    readonly property bool hasPicture: source.toString() !== ""

    width: size
    height: size

    Loader {
        anchors.centerIn: parent
        active: avatarRoot.glow
        sourceComponent: Art { name: "Aura"; size: avatarRoot.size * 1.4 }
    }
    Rectangle { anchors.fill: parent; anchors.margins: 2; radius: width / 2; color: avatarRoot.color }
    Label {
        anchors.centerIn: parent
        visible: !avatarRoot.hasPicture
        text: avatarRoot.playerName ? String.fromCodePoint(avatarRoot.playerName.codePointAt(0)).toUpperCase() : ""
        size: avatarRoot.size * 0.4
        font.weight: Font.Bold
    }
    Art { anchors.fill: parent; anchors.margins: 3; source: avatarRoot.hasPicture ? avatarRoot.source + "?round" : "" }
    Art { anchors.fill: parent; source: avatarRoot.ring }
    Rectangle {
        anchors.fill: parent
        visible: avatarRoot.ring.toString() === ""
        radius: width / 2
        color: "transparent"
        border.color: avatarRoot.ringColor
        border.width: Math.max(4, avatarRoot.size / 20)
    }
    Rectangle {
        visible: avatarRoot.status !== ""
        anchors { right: parent.right; bottom: parent.bottom }
        width: Math.min(56, avatarRoot.size * 0.3)
        height: width
        radius: width / 2
        color: avatarRoot.status === "online" ? Theme.lime : avatarRoot.status === "away" ? Theme.gold : Theme.faint
        border.color: Theme.card
        border.width: 5
    }
}
