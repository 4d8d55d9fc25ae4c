import QtQuick

Page {
    title: qsTranslate("TournamentsTable", "leaguePerksTitle")

    ScrollList { id: tiers; anchors.fill: parent; spacing: 24 }
}
