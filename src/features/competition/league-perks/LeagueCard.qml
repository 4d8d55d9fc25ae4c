import QtQuick

// A card in a league's colour.
HeroCard {
    property color leagueColor: Theme.blue

    tint: Qt.darker(leagueColor, 2.3)
    radius: Theme.radius
}
