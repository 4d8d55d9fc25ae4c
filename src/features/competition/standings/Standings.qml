import QtQuick

// A ranking under its column titles.
Well {
    id: standingsRoot

    property bool withPrizes: true
    property bool withChests: false
    property bool scrollsToPlayer: true

    Caption { x: 28; y: 20; size: Theme.tiny; text: qsTranslate("LobbyPopupsTable", "leaderboardRank") }
    Caption { x: 222; y: 20; size: Theme.tiny; text: qsTranslate("GlobalTable", "globalPlayerPlural") }
    Caption {
        x: parent.width - width - (standingsRoot.withChests ? 288 : standingsRoot.withPrizes ? 180 : 40)
        y: 20
        size: Theme.tiny
        text: qsTranslate("LobbyPopupsTable", "leaderboardWinnings")
    }
    Caption { x: parent.width - 152; y: 20; visible: standingsRoot.withPrizes; size: Theme.tiny; text: qsTranslate("GlobalTable", "globalRewardPlural") }
    ScrollList {
        id: standingsRows
        y: 60
        width: parent.width
        height: parent.height - y - 16
        visible: !pleaseWaitPanel.visible
        padding: 16
        spacing: 10
        emptyIcon: "leaderboard"
    }
    Spinner { id: pleaseWaitPanel; anchors.centerIn: parent; visible: false; size: 120 }
}
