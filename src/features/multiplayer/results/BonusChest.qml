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
    Amount { id: chestReward; anchors.centerIn: parent; visible: chestRoot.open; size: Theme.heading; color: Theme.gold }
    Tooltip {
        id: noKeyTooltip
        y: -height + 20
        width: parent.width
        text: qsTranslate("MultiplayerTable", "bonusNoKeys")
        disableObjAfterSeconds: 1
    }
}
