import QtQuick

// One of the nine chests after a win.
Tappable {
    id: chestRoot

    property bool open: false

    width: Theme.cellWidth(parent, 220)
    height: 200
    tappable: !open

    Well { anchors.fill: parent; color: chestRoot.open ? Theme.well : Theme.raised; opacity: chestRoot.open ? 1 : 0.55 }
    Art { anchors.centerIn: parent; visible: !chestRoot.open; name: "Glow"; size: 200; opacity: 0.5 }
    Art { id: chestImage; anchors.centerIn: parent; size: 168; name: chestRoot.open ? "chests/RedOpen" : "chests/Red" }
    Amount {
        id: chestReward

        // The size at which the coin and the figure fit the tile, from a measure at the heading's size, as a balance
        // fits its pill: beside the figure the coin takes 1.25 of the size and the gap before it a quarter. The
        // measure is made again at the size found, whose letters are less bold below the heading's size.
        readonly property real room: chestRoot.width - Theme.gap
        readonly property int estimate: Math.min(Theme.heading, Math.floor(Theme.heading * room / (1.5 * Theme.heading + atHeading.advanceWidth(text))))

        anchors.centerIn: parent
        visible: chestRoot.open
        size: Math.max(Theme.small, 1.5 * estimate + atEstimate.advanceWidth(text) > room ? estimate - 1 : estimate)
        color: Theme.gold
    }
    // As bold as the figure at those sizes.
    FontMetrics { id: atHeading; font.family: Theme.font; font.pixelSize: Theme.heading; font.weight: Font.ExtraBold }
    FontMetrics {
        id: atEstimate
        font.family: Theme.font
        font.pixelSize: chestReward.estimate
        font.weight: chestReward.estimate >= Theme.heading ? Font.ExtraBold : Font.DemiBold
    }
    Tooltip {
        id: noKeyTooltip
        y: -height + 20
        width: parent.width
        text: qsTranslate("MultiplayerTable", "bonusNoKeys")
        disableObjAfterSeconds: 1
    }
}
