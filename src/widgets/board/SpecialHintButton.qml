import QtQuick

// Belongs at the right end of a bar: its bubbles open to the left.
AidButton {
    id: hintRoot

    property string price
    property string freeHints
    property bool free: false
    property bool usable: true

    // One low line: between the bar and the player's clock there is room for no more.
    component Bubble: Tooltip {
        x: parent.width - width - 16
        y: -height - 8
        width: 560
        height: 64
        fitted: true
        size: Theme.small
        pointerX: width + 16 - parent.width / 2
    }

    icon: "lightbulb"
    color: usable ? Theme.gold : Theme.faint
    text: qsTranslate("ComputerTable", "aidHint")

    Item {
        readonly property Item shownChip: powerModeHints.visible ? powerModeHints : freeTag.visible ? freeTag : gemsCost

        // In a crowded bar the chip moves over the icon, not off the screen.
        x: Math.min(parent.width / 2 + 22, parent.width - shownChip.width - 6)
        y: x < parent.width / 2 ? -6 : 16
        opacity: hintRoot.enabled && hintRoot.usable ? 1 : 0.5

        Chip { id: gemsCost; visible: text !== ""; art: "Gem"; text: hintRoot.price; size: Theme.tiny; color: Theme.card }
        Chip { id: powerModeHints; visible: text !== ""; text: hintRoot.freeHints; size: Theme.tiny; color: Theme.green }
        Chip {
            id: freeTag
            visible: hintRoot.free && !powerModeHints.visible
            text: qsTranslate("GlobalTable", "globalFreeCap")
            size: Theme.tiny
            color: Theme.green
        }
    }
    Bubble { id: specialHintToolTip; animate: false }
    Bubble { id: notEnoughGemsTooltip; animate: false; text: qsTranslate("MultiplayerTable", "multiplayerBoardHintNeedsGems") }
    Bubble { id: freeHintTooltip; width: 400; disableObjAfterSeconds: 6; color: Theme.gold }
}
