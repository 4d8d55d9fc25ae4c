import QtQuick

Tappable {
    id: tile
    property bool active: false

    width: Theme.cellWidth(parent, 288)
    height: setIcon.size + 124

    Card {
        anchors.fill: parent
        border.width: tile.active ? 5 : 2
        border.color: tile.active ? Theme.gold : Theme.edge
    }
    // A wider column widens the tile, not the picture: the rows below stay in reach.
    Art { id: setIcon; x: (parent.width - size) / 2; y: 20; size: Math.min(parent.width * 0.72, 208) }
    Stack {
        x: 16
        y: parent.height - 98
        width: parent.width - 2 * x
        spacing: 0
        Label { text: tile.text; bold: true; color: tile.active ? Theme.gold : Theme.text }
        Caption { size: Theme.tiny; text: qsTranslate("ThemesTable", "themesOwned") }
    }
    Disc {
        id: tick
        x: parent.width - width - 12
        y: 12
        width: 60
        height: 60
        visible: tile.active
        color: Theme.green
        Icon { anchors.centerIn: parent; name: "check"; size: 44 }
    }
}
