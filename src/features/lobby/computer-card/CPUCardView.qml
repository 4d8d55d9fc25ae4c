import QtQuick

LobbyCard {
    tint: Theme.teal
    art: "kings/1"
    title: qsTranslate("LobbyTable", "lobbyComputerTitle")

    Item {
        width: parent.width
        height: 34
        Caption { text: qsTranslate("LobbyTable", "lobbyComputerStartEasy") }
        Label { anchors.horizontalCenter: parent.horizontalCenter; size: Theme.small; bold: true; text: qsTranslate("LobbyTable", "lobbyComputerProgress") }
        Caption { anchors.right: parent.right; text: qsTranslate("LobbyTable", "lobbyComputerStartHard") }
    }
    // The levels' tiles, two rows of five, which the card makes when they may first be seen: their room is kept
    // until then, so that the card, and the sky that the cards leave free, are laid out as they will be.
    Cells {
        id: progressStats
        readonly property int rowHeight: 176
        columns: 5
        rows: 2
        spacing: 10
        height: rows * rowHeight + (rows - 1) * spacing
    }
    Gap {}
    Button { id: playButton }
}
