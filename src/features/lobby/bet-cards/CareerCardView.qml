import QtQuick

LobbyCard {
    art: "Pieces"
    title: qsTranslate("LobbyTable", "lobbyCareerTitle")
    subtitle: qsTranslate("LobbyTable", "lobbyCareerSubtitle")

    overlay: [
        Tooltip { id: lowBetTooltip; x: 48; y: parent.height - height - 410; pointerX: 96 },
        Tooltip {
            id: maxBetTooltip
            x: parent.width - width - 48
            y: parent.height - height - 410
            pointerX: width - 96
            text: qsTranslate("LobbyTable", "lobbyCareerMaxBetTooltip")
        }
    ]

    LeagueProgress {}
    Stepper { id: bettingValue; height: 160; art: "Coin"; caption: qsTranslate("LobbyTable", "lobbyCareerSetBet") }
    Label { id: championshipReward; height: 48; size: Theme.small; rich: true }
    Button { id: playButton; text: qsTranslate("GlobalTable", "btnPlay") }
}
