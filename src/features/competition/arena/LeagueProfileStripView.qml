import QtQuick

Tappable {
    id: stripRoot
    property color leagueColor

    anchors.fill: parent
    pressedScale: 0.99

    LeagueCard { anchors.fill: parent; leagueColor: stripRoot.leagueColor }
    Art { id: leagueBadge; x: 24; anchors.verticalCenter: parent.verticalCenter; size: 168 }
    Caption { x: 212; y: 24; text: qsTranslate("TournamentsTable", "yourLeague") }
    Heading { id: leagueName; x: 212; y: 58; width: 440 }
    Amount { id: trophiesCount; x: 212; y: 124; art: "Trophy"; size: Theme.small }
    Caption { id: nextLeague; x: 660 - width; y: 126; size: Theme.tiny }
    ProgressBar { id: trophyBar; x: 212; y: 170; width: 448; height: 24; color: Theme.gold }
    Art { id: leagueChest; x: parent.width - 208; anchors.verticalCenter: parent.verticalCenter; size: 140 }
    Icon { x: parent.width - 68; anchors.verticalCenter: parent.verticalCenter; name: "chevron_right"; color: Theme.muted }
}
