import QtQuick

// The way to the next league, and the trophies that a game wins or loses. A tap leads to the leagues' perks.
Tappable {
    objectName: "infoButton"
    width: Theme.cellWidth(parent, 680)
    height: 132
    pressedScale: 0.99

    Well { anchors.fill: parent; color: Theme.alpha(Theme.well, 0.7) }
    Art { id: leagueBadge; x: 16; y: 14; size: 104 }
    Label { id: nextTitle; x: 132; y: 16; width: 340; size: Theme.small; bold: true }
    Icon { x: 474; y: 17; name: "info"; size: 32; color: Theme.muted }
    ProgressBar { id: trophyProgressionBar; x: 132; y: 64; width: 374; height: 44; color: Theme.gold }
    Amount { id: topLeagueTrophies; x: 132; y: 62; art: "Trophy"; visible: false }

    Caption { x: 526; y: 22; width: 72; size: Theme.tiny; text: qsTranslate("LobbyTable", "lobbyCareerWin") }
    Label { id: trophiesCountOnWins; x: 600; y: 19; width: 68; size: Theme.small; bold: true; color: Theme.lime }
    Caption { x: 526; y: 72; width: 72; size: Theme.tiny; text: qsTranslate("LobbyTable", "lobbyCareerLoss") }
    Label { id: trophiesCountOnLosses; x: 600; y: 69; width: 68; size: Theme.small; bold: true; color: Theme.coral }
}
