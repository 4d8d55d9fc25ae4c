import QtQuick

Page {
    id: boardRoot
    property bool joined: false
    property bool over: false
    property int tickets: 0

    title: qsTranslate("TournamentsTable", "leaderboardTitle")

    component InfoButton: Tappable {
        id: infoRoot
        width: parent.cellWidth
        height: 76
        reach: 10
        Chip { anchors.centerIn: parent; icon: "info_outline"; text: infoRoot.text; color: Theme.card; height: 68 }
    }
    component InfoTooltip: Tooltip {
        x: Theme.margin
        y: infoBar.y + infoBar.height + 20
        width: parent.width - 2 * x
        pointer: "up"
        animate: false
        disableObjAfterSeconds: 0
    }

    TournamentLiveItem { id: header; x: Theme.margin; width: parent.width - 2 * x; withButton: false }
    Cells {
        id: infoBar
        x: header.x
        y: header.height + 16
        width: header.width
        InfoButton { id: rulesButton; text: qsTranslate("TournamentsTable", "rules") }
        InfoButton { id: totalScoreButton; text: qsTranslate("TournamentsTable", "totalScore") }
        InfoButton { id: gameModeButton }
    }
    // The standings move down to leave the info tooltips a band of their own below the buttons.
    readonly property real tipBand: [rulesTooltip, totalScoreTooltip, gameModeTooltip].reduce(
        (band, tip) => tip.visible ? Math.max(band, tip.height + 36) : band, 0)
    Standings {
        id: standings
        x: header.x
        y: infoBar.y + infoBar.height + 16 + boardRoot.tipBand
        width: header.width
        height: footer.y - y - 24
        withChests: true
        scrollsToPlayer: false
    }
    Well {
        id: pinnedStrip
        x: standings.x
        y: standings.y + standings.height - height
        width: standings.width
        height: 148
        visible: false
        Blocker {}
        LeaderboardPlayerBar { id: pinnedPlayerBar; x: 16; y: 16; width: parent.width - 32; withChest: true }
    }
    Stack {
        id: footer
        x: header.x
        y: parent.height - height - 48
        width: header.width

        Card {
            id: invitationBar
            visible: !boardRoot.joined
            height: 116
            radius: Theme.radiusSmall
            color: Theme.blue
            border.color: Theme.gold
            Heading { x: 24; width: 84; height: parent.height; centered: true; text: "?" }
            Label { x: 120; width: parent.width - x - 24; height: parent.height; size: Theme.small; bold: true; text: qsTranslate("TournamentsTable", "invitation") }
        }
        Line {
            visible: boardRoot.joined && !boardRoot.over
            Caption { text: qsTranslate("TournamentsTable", "youHave") }
            Amount { id: ticketCount; art: "Ticket"; text: boardRoot.tickets }
        }
        Button {
            id: enterButton
            visible: !boardRoot.over
            text: boardRoot.joined ? qsTranslate("GlobalTable", "btnPlay") : qsTranslate("TournamentsTable", "playFree")
            currency: "Ticket"
            price: boardRoot.joined ? "1" : ""
        }
        Button { id: collectButton; visible: boardRoot.over; text: qsTranslate("GlobalTable", "btnContinue") }
    }
    InfoTooltip { id: rulesTooltip; pointerX: width / 6; text: qsTranslate("TournamentsTable", "rulesTooltip") }
    InfoTooltip { id: totalScoreTooltip; text: qsTranslate("TournamentsTable", "totalScoreTooltip") }
    InfoTooltip { id: gameModeTooltip; pointerX: width * 5 / 6 }
    Tooltip {
        id: noPrizeTooltip
        x: (parent.width - width) / 2
        y: footer.y - height - 24
        width: 720
        disableObjAfterSeconds: 6
        text: qsTranslate("TournamentsTable", "noPrize")
    }
}
