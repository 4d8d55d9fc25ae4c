import QtQuick

// The way to the next league, and the trophies that a game wins or loses. A tap leads to the leagues' perks.
Tappable {
    objectName: "infoButton"
    width: Theme.cellWidth(parent, 680)
    height: 132
    pressedScale: 0.99

    Well { anchors.fill: parent; color: Theme.alpha(Theme.well, 0.7) }
    Art { id: leagueBadge; x: 16; y: 14; size: 104 }
    Label { id: nextTitle; x: 132; y: 16; width: infoIcon.x - x - 8; size: Theme.small; bold: true }
    Icon { id: infoIcon; x: trophyTable.x - width - 20; y: 17; name: "info"; size: 32; color: Theme.muted }
    ProgressBar { id: trophyProgressionBar; x: 132; y: 64; width: trophyTable.x - x - 20; height: 44; color: Theme.gold }
    Amount { id: topLeagueTrophies; x: 132; y: 62; art: "Trophy"; visible: false }

    // The trophies of a win and of a loss, each caption at its own width and the numbers in a column after a gap.
    Grid {
        id: trophyTable
        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        columns: 2
        columnSpacing: 14
        rowSpacing: 10
        verticalItemAlignment: Grid.AlignVCenter

        Caption { id: winCaption; size: Theme.tiny; text: qsTranslate("LobbyTable", "lobbyCareerWin") }
        Label { id: trophiesCountOnWins; size: Theme.small; bold: true; color: Theme.lime }
        Caption { id: lossCaption; size: Theme.tiny; text: qsTranslate("LobbyTable", "lobbyCareerLoss") }
        Label { id: trophiesCountOnLosses; size: Theme.small; bold: true; color: Theme.coral }
    }
}
