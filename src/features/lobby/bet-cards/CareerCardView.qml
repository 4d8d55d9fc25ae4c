import QtQuick

LobbyCard {
    art: "Pieces"
    title: qsTranslate("LobbyTable", "lobbyCareerTitle")
    subtitle: qsTranslate("LobbyTable", "lobbyCareerSubtitle")

    // The league's panel makes way for the bet's tooltips, which point down at the stepper's buttons from its place.
    Item {
        width: Theme.cellWidth(parent, 680)
        height: 132

        LeagueProgress { width: parent.width; visible: !lowBetTooltip.visible && !maxBetTooltip.visible }
        Tooltip { id: lowBetTooltip; anchors.fill: parent; fitted: true; pointerX: 80 }
        Tooltip {
            id: maxBetTooltip
            anchors.fill: parent
            fitted: true
            pointerX: width - 80
            text: qsTranslate("LobbyTable", "lobbyCareerMaxBetTooltip")
        }
    }
    Stepper { id: bettingValue; height: 160; art: "Coin"; caption: qsTranslate("LobbyTable", "lobbyCareerSetBet") }
    Label { id: championshipReward; height: 48; size: Theme.small; rich: true }
    Button { id: playButton; text: qsTranslate("GlobalTable", "btnPlay") }
}
