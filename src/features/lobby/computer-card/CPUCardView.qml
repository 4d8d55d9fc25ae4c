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
    Cells { id: progressStats; columns: 5; spacing: 10 }
    Gap {}
    Button { id: playButton }
}
