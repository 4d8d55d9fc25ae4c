import QtQuick

LobbyCard {
    tint: Theme.wine
    art: "Stopwatch"
    title: qsTranslate("LobbyTable", "lobbyBlitzTitle")

    LeagueProgress {}
    Well {
        height: 160
        color: Theme.alpha(Theme.well, 0.7)

        // Makes way for the tooltip, which says in its place why the bet stays.
        Item {
            anchors.fill: parent
            visible: !noVideoTooltip.visible

            Stack {
                x: resetBetNowButton.visible ? 16 : (parent.width - width) / 2
                y: 10
                width: 420
                spacing: 0
                Caption { text: qsTranslate("LobbyTable", "lobbyBlitzCurrentBet") }
                Amount { id: bettingValue; size: Theme.heading }
                Caption { id: remainingTime; size: Theme.tiny }
            }
            Button {
                id: resetBetNowButton
                x: parent.width - width - 24
                anchors.verticalCenter: parent.verticalCenter
                width: 220
                visible: false
                compact: true
                kind: "blue"
                video: true
                text: qsTranslate("LobbyTable", "lobbyBlitzLowerBet")
            }
        }
        InPlaceTooltip { id: noVideoTooltip; text: qsTranslate("GlobalTable", "globalNoAdTooltip") }
    }
    Label { id: championshipReward; height: 48; size: Theme.small; rich: true }
    Button { id: playButton; text: qsTranslate("GlobalTable", "btnPlay") }
}
