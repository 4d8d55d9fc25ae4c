import QtQuick

Tappable {
    id: profilePicButton
    readonly property bool isLobby: parent.objectName === "lobbyProfilePicSlot"

    anchors.fill: parent

    Avatar { id: avatar; size: parent.width }
    Tappable {
        id: moodButton
        x: parent.width - width * 0.8
        y: parent.height - height * 0.9
        width: Math.min(88, parent.width * 0.42)
        height: width
        reach: 10
        Disc { anchors.fill: parent; color: Theme.card }
        Art { id: mood; anchors.fill: parent; anchors.margins: 3; name: "moods/Default" }
    }
}
