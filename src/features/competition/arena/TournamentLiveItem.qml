import QtQuick

// A running tournament: in the arena's list, and at the head of its leaderboard.
HeroCard {
    id: liveRoot
    property string title
    // "open", "closed", "joined" or "ended"
    property string phase: "open"
    property string chest
    property int trophies
    property int rank
    property bool withButton: true
    property bool counting: true

    height: 340
    radius: Theme.radius
    tint: ({ open: Theme.blue, joined: Theme.purple, ended: Theme.amber })[phase] ?? Theme.raised

    Chip {
        id: badge
        x: 32
        y: 32
        size: Theme.tiny
        color: ({ open: Theme.red, joined: Theme.green })[liveRoot.phase] ?? Theme.well
        text: qsTranslate("TournamentsTable", "badge_" + liveRoot.phase)
    }
    Heading { x: 32; y: 84; width: 580; height: 72; text: liveRoot.title }
    Amount { id: countdown; x: badge.x + badge.width + 20; y: 34; visible: liveRoot.counting; icon: "timer"; size: Theme.small }
    Line {
        x: 32
        y: liveRoot.withButton ? 160 : 200
        visible: liveRoot.rank > 0
        Label { text: qsTranslate("TournamentsTable", "yourRank"); size: liveRoot.withButton ? 32 : Theme.body; muted: true }
        Label { id: playerRank; text: liveRoot.rank; size: liveRoot.withButton ? 32 : Theme.hero; bold: true; color: Theme.gold }
    }
    Caption {
        x: 32
        y: 164
        visible: liveRoot.rank <= 0
        text: qsTranslate("TournamentsTable", liveRoot.phase === "open" ? "firstGameFree" : "entriesHaveClosed")
    }
    Button {
        id: openButton
        x: 32
        y: 220
        width: 320
        compact: true
        visible: liveRoot.withButton
        enabled: liveRoot.phase !== "closed"
        text: liveRoot.phase === "joined" ? qsTranslate("GlobalTable", "btnPlay") : qsTranslate("TournamentsTable", "btnEnter")
    }
    Tappable {
        id: prizeButton
        x: parent.width - width - 24
        y: 24
        width: 240
        height: 292
        visible: liveRoot.chest !== "" && liveRoot.phase !== "ended"
        tappable: liveRoot.withButton && liveRoot.phase !== "closed"
        Stack {
            width: parent.width
            spacing: 0
            Caption { text: qsTranslate("TournamentsTable", "grandPrize") }
            Showcase { name: liveRoot.chest; size: 160 }
            Amount { art: "Trophy"; text: liveRoot.trophies }
        }
    }
    Showcase { x: parent.width - width - 24; y: 36; visible: !prizeButton.visible; name: "Trophy"; size: 200 }
}
