import QtQuick

// Where a rated game has left the player in the championship.
Dialog {
    id: root

    property bool cheeringUp: false

    closable: false
    icon: cheeringUp ? "volunteer_activism" : "leaderboard"
    cardWidth: 896
    padding: 36
    title: qsTranslate("LobbyPopupsTable", cheeringUp ? "championshipCheerUpTitle" : "championshipYourRank")

    Stack {
        visible: !root.cheeringUp
        spacing: 28

        LeagueTitle {
            id: leagueTitle

            Chip { id: championshipType; visible: text !== ""; color: Theme.purple }
            Chip { id: countdown; visible: text !== ""; icon: "timer" }
        }
        Standings { id: standings; height: 840 }
        Button { id: continueButton; text: qsTranslate("GlobalTable", "btnContinue") }
        Button { id: continueWithoutAdsButton; kind: "secondary"; text: qsTranslate("LobbyPopupsTable", "championshipContinueWithoutAds") }
    }
    Stack {
        visible: root.cheeringUp
        spacing: 28

        Showcase { name: "Coins3"; size: 300; rays: true }
        Amount { id: cheerUpCoins; size: Theme.hero; color: Theme.gold }
        Paragraph { id: cheerUpText }
        Button { id: cheerUpContinueButton; text: qsTranslate("GlobalTable", "btnContinue") }
    }
}
