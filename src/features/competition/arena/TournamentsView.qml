import QtQuick

Page {
    Item { objectName: "leagueStripSlot"; x: Theme.margin; y: Theme.titleBarHeight; width: parent.width - 2 * x; height: 220 }
    ScrollList {
        id: tournaments
        y: Theme.titleBarHeight + 228
        width: parent.width
        height: parent.height - y - Theme.bottomBarHeight
        spacing: 20
        emptyIcon: "emoji_events"
        emptyText: qsTranslate("TournamentsTable", "arenaEmpty")

        Heading { id: upcomingHeader; height: 88; leftPadding: 8; size: Theme.body; text: qsTranslate("TournamentsTable", "upcomingTournaments") }
    }
}
