import QtQuick

Item {
    anchors.fill: parent

    Cells {
        spacing: 16
        // The tiles make way for the tooltip of a missing video: above, it would cover the card's Play button.
        visible: !noVideoTooltip.visible

        Card {
            height: 160
            Icon { x: 20; anchors.verticalCenter: parent.verticalCenter; name: "groups"; size: 60; color: Theme.lime }
            Stack {
                x: 94
                width: parent.width - x - 12
                anchors.verticalCenter: parent.verticalCenter
                centered: false
                spacing: 6
                Label { id: onlineCount; size: Theme.small; bold: true }
                Caption { id: gamesTodayCount; size: Theme.tiny }
            }
        }
        TickerTile {
            id: chestButton
            caption: qsTranslate("LobbyTable", "lobbyGemChest")
            tappable: lit
            Art { anchors.fill: parent; name: "chests/Blue"; opacity: chestButton.lit ? 1 : 0.55 }
            Disc {
                id: chestVideoIcon
                x: 62
                y: 66
                width: 44
                height: 44
                color: chestButton.lit ? Theme.green : Theme.raised
                Icon { anchors.centerIn: parent; name: "play_arrow"; size: 34 }
            }
        }
        TickerTile {
            id: spinWheelButton
            property bool locked: false
            Art { id: wheel; anchors.centerIn: parent; name: "Wheel"; size: 96; opacity: spinWheelButton.locked ? 0.35 : 1 }
            Art { x: 36; y: -8; name: "WheelPointer"; size: 32; visible: !spinWheelButton.locked }
            Art { anchors.centerIn: parent; name: "Lock"; size: 60; visible: spinWheelButton.locked }
            Badge { id: freeSpinIndicator; visible: spinWheelButton.lit }
        }
    }

    Chip { id: powerPlayTimer; y: -height - 10; art: "PowerMode"; size: Theme.tiny; color: Theme.purple; visible: false }
    // The card appears in the lobby's sky, the band that every card's hero leaves free, and shrinks to fit it, so that
    // it crosses nothing to read or tap on the card in view. The card's own scale is the animation's.
    Item {
        id: powerPlayStage

        readonly property var sky: {
            for (let above = parent; above; above = above.parent) {
                if (above.sky !== undefined) return above.sky
            }
            return { top: 0, height: 0 }
        }

        x: (parent.width - width) / 2
        // The sky is in the coordinates of the place that holds the ticker.
        y: sky.top - parent.parent.y + (sky.height - height * scale) / 2
        width: 360
        height: 440
        scale: Math.min(1, Math.max(0, sky.height - 2 * Theme.gap) / height)
        transformOrigin: Item.Top

        // The card itself, PowerPlayCard, is made the first time that it plays.
    }
    Particles { id: powerPlayParticles }

    InPlaceTooltip { id: noVideoTooltip; text: qsTranslate("GlobalTable", "globalNoAdTooltip") }
    // What the wheel waits for passes in the sky, as the free card does, and leaves every tile in sight.
    Tooltip {
        id: spinWheelTooltip
        x: (parent.width - width) / 2
        y: powerPlayStage.sky.top - parent.parent.y + (powerPlayStage.sky.height - height) / 2
        width: Math.min(parent.width, 720)
        height: Math.min(Theme.touch * 1.6, Math.max(Theme.touch, powerPlayStage.sky.height - 2 * Theme.gap))
        pointer: "none"
        animate: false
        fitted: true
        tappable: false
    }
}
