import QtQuick

// The final standings of a championship.
Dialog {
    closable: false
    icon: "emoji_events"
    cardWidth: 896
    padding: 36

    LeagueTitle {
        id: leagueTitle

        Chip { icon: "flag"; text: qsTranslate("LobbyPopupsTable", "championshipResultsFinalStandings") }
    }
    Standings { id: standings; height: 900 }
    Button { id: continueButton }
}
