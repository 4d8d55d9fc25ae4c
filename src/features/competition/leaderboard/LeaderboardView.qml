import QtQuick

// The player's championship and the all-time ranking, a tab each.
Page {
    id: root

    property bool allStars: false

    title: qsTranslate("LobbyPopupsTable", "leaderboardTitle")

    Stack {
        id: header
        x: Theme.margin
        width: parent.width - 2 * x
        spacing: 24

        Tabs {
            Tab { id: championshipTab; text: qsTranslate("LobbyPopupsTable", "leaderboardChampionshipTab"); selected: !root.allStars }
            Tab { id: allStarsTab; text: qsTranslate("LobbyPopupsTable", "leaderboardAllStarsTab"); selected: root.allStars; Badge { id: worldAlert } }
        }
        LeagueTitle {
            id: leagueTitle

            Chip { id: championshipType; visible: !root.allStars && text !== ""; color: Theme.purple }
            Chip { id: countdown; visible: !root.allStars && text !== ""; icon: "timer"; color: Theme.card }
            Chip { visible: root.allStars; art: "Crown"; color: Theme.card; text: qsTranslate("LobbyPopupsTable", "leaderboardHallOfFame") }
        }
    }
    Item {
        x: Theme.margin
        y: header.height + 24
        width: header.width
        height: parent.height - y - Theme.margin

        Standings { id: championship; anchors.fill: parent; visible: !root.allStars }
        Standings { id: world; anchors.fill: parent; visible: root.allStars; withPrizes: false }
    }
}
