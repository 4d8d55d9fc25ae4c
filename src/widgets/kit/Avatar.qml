import QtQuick

// A player's round picture, or the initial of `playerName` on a colour.
Item {
    id: avatarRoot

    property real size: 116
    property string name
    property url source: name ? "image://art/" + name : ""
    property string playerName
    property color color: Theme.face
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
    Disc { anchors.fill: parent; anchors.margins: 1; color: avatarRoot.ringColor }
    Disc { id: avatarFace; anchors.fill: parent; anchors.margins: Math.max(4, avatarRoot.size / 20); color: avatarRoot.color }
    // Made only for an initial to show: even empty, a text sets up a face at its size, which is the avatar's own.
    Loader {
        anchors.centerIn: parent
        active: !avatarRoot.hasPicture && avatarRoot.playerName !== ""
        sourceComponent: Label {
            text: String.fromCodePoint(avatarRoot.playerName.codePointAt(0)).toUpperCase()
            size: avatarRoot.size * 0.4
            font.weight: Font.Bold
        }
    }
    Art { anchors.fill: avatarFace; source: avatarRoot.hasPicture ? avatarRoot.source + "?round" : "" }
    Art { anchors.fill: parent; source: avatarRoot.ring }
    Loader {
        anchors { right: parent.right; bottom: parent.bottom }
        active: avatarRoot.status !== ""
        sourceComponent: Disc {
            width: Math.min(56, avatarRoot.size * 0.3)
            height: width
            color: Theme.card

            Disc {
                anchors.fill: parent
                anchors.margins: 5
                color: ({ online: Theme.lime, away: Theme.gold })[avatarRoot.status] ?? Theme.faint
            }
        }
    }
}
