import QtQuick

LobbyCard {
    id: friendsCard
    tint: Theme.amber
    title: qsTranslate("LobbyTable", "lobbyFriendsTitle")
    subtitle: qsTranslate("LobbyTable", "lobbyFriendsSubtitle")

    hero: Item {
        anchors.centerIn: parent
        scale: friendsCard.heroSize / 480
        Halo { anchors.centerIn: parent; size: 480 }
        Avatar { x: -270; y: -70; size: 200; name: "avatars/Avatar3"; color: Theme.purple; ringColor: Theme.text }
        Avatar { x: 70; y: -70; size: 200; name: "avatars/Avatar7"; color: Theme.teal; ringColor: Theme.text }
        Avatar { x: -135; y: -145; size: 270; name: "avatars/Avatar1"; ringColor: Theme.gold }
    }
    overlay: [
        IconButton { id: infoButton; x: parent.width - 112; y: 32; icon: "info"; size: 48 },
        Tooltip {
            id: infoNote
            x: parent.width - width - 20
            y: 136
            width: 600
            pointer: "up"
            pointerX: width - 44
            disableObjAfterSeconds: 2
            text: qsTranslate("LobbyTable", "lobbyFriendsInfo")
        }
    ]

    Well {
        height: 112
        color: Theme.alpha(Theme.well, 0.7)
        Line {
            anchors.centerIn: parent
            spacing: 16
            Disc { width: 24; height: 24; color: Theme.lime }
            Label { id: onlineMembers; bold: true }
        }
    }
    Cells {
        spacing: 16
        Button { id: shareButton; kind: "secondary"; compact: true; icon: "person_add"; text: qsTranslate("FriendsTable", "friendsInviteButtonText") }
        Button { id: viewFriendsButton; kind: "secondary"; compact: true; icon: "group"; text: qsTranslate("LobbyTable", "lobbyViewFriends") }
    }
    Button { id: playButton; text: qsTranslate("GlobalTable", "btnPlay") }
}
