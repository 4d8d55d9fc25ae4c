import QtQuick

// The player's league on the left; children go to the right end.
Item {
    default property alias trailing: leagueTrailing.data

    width: Theme.cellWidth(parent, 896)
    height: 96

    Art { id: leagueBadge; size: 96 }
    Heading { id: leagueName; x: 112; width: leagueTrailing.x - x - 12; height: parent.height; size: Theme.body }
    Line { id: leagueTrailing; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter }
}
