import QtQuick

// The player's league on the left; children go to the right end, or under the name where they would cut it short.
Item {
    id: leagueTitleRoot

    default property alias trailing: leagueTrailing.data
    readonly property real nameX: 112
    readonly property bool stacked: nameMetrics.advanceWidth > width - nameX - leagueTrailing.width - 12

    width: Theme.cellWidth(parent, 896)
    height: stacked ? 96 + 8 + leagueTrailing.height : 96

    TextMetrics { id: nameMetrics; font: leagueName.font; text: leagueName.text }
    Art { id: leagueBadge; size: 96 }
    Heading {
        id: leagueName
        x: leagueTitleRoot.nameX
        width: (leagueTitleRoot.stacked ? parent.width : leagueTrailing.x) - x - 12
        height: 96
        size: Theme.body
    }
    Line {
        id: leagueTrailing
        x: leagueTitleRoot.stacked ? leagueTitleRoot.nameX : parent.width - width
        y: leagueTitleRoot.stacked ? 96 + 8 : (96 - height) / 2
    }
}
