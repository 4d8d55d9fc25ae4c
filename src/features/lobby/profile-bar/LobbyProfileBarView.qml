import QtQuick

Card {
    width: parent.width
    height: 262
    z: 1

    component Floodlight: Rectangle {
        y: 26
        width: 44
        height: 110
        opacity: 0
        antialiasing: true
        transformOrigin: Item.Bottom
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.alpha(Theme.faces.gold.top, 0) }
            GradientStop { position: 1; color: Theme.alpha(Theme.faces.gold.top, 0.31) }
        }
    }

    Art { id: winnerRingGlow; anchors.centerIn: lobbyProfilePicSlot; name: "Aura"; size: 230; visible: false }
    Item { id: lobbyProfilePicSlot; objectName: "lobbyProfilePicSlot"; x: 24; y: 22; width: 132; height: 132 }
    Art { id: winnerParticles; anchors.centerIn: lobbyProfilePicSlot; name: "Rays"; size: 280; visible: false }

    Stack {
        x: 180
        y: 20
        width: 300
        centered: false
        spacing: 4
        Label { id: playerName; size: Theme.body; bold: true }
        Line {
            Flag { id: flag }
            Caption { id: leagueTitle; width: 240 }
        }
        Line {
            spacing: 20
            Amount { id: rating; icon: "trending_up"; size: Theme.small }
            Amount { id: trophies; art: "Trophy"; size: Theme.small; color: Theme.gold }
        }
    }

    ProfileBarButton { id: leaderboardButton; x: parent.width - 400; y: 18; art: "Trophy"; text: qsTranslate("LobbyTable", "lobbyChampionship") }
    ProfileBarButton {
        id: dailyEventButton
        x: parent.width - 202
        y: 18
        art: "Crown"

        Item {
            id: floodlights
            anchors.fill: parent
            visible: false
            clip: true
            Floodlight { id: leftLight; x: 4 }
            Floodlight { id: rightLight; x: parent.width - 48 }
        }
        Icon { id: lockedIcon; x: 132; y: 14; name: "lock"; size: 36; color: Theme.muted; visible: dailyEventButton.locked }
        Icon {
            id: fire
            x: 128
            y: 12
            name: "local_fire_department"
            size: 44
            color: Theme.coral
            visible: false
            Pulse { item: fire; size: 1.2 }
        }
        ShineSheen { id: eventsSheen; visible: false }
    }

    // The row below the buttons makes way for their tooltips, which point up at them from its place.
    Item {
        anchors.fill: parent
        visible: !leaderboardTooltip.visible && !lockedTooltip.visible

        Divider { x: 24; y: 174; width: parent.width - 48 }
        Item { id: lobbySpecialItemsSlot; x: 28; y: 178; width: 370; height: 82 }
        Item { id: lobbyProfilePanelSlot; x: parent.width - 486; y: 178; width: 468; height: 82 }
    }

    component RowTooltip: Tooltip {
        x: 24
        y: 182
        width: parent.width - 48
        height: parent.height - y - 10
        pointer: "up"
        fitted: true
        size: Theme.small
    }
    RowTooltip {
        id: leaderboardTooltip
        pointerX: leaderboardButton.x + leaderboardButton.width / 2 - x
        disableObjAfterSeconds: 0
        text: qsTranslate("LobbyTable", "lobbyLeaderboardTooltip")
    }
    RowTooltip { id: lockedTooltip; pointerX: dailyEventButton.x + dailyEventButton.width / 2 - x }
}
