import QtQuick

Dialog {
    id: timeDialog
    property bool speedChess: false
    property bool winStreak: false

    art: winStreak ? "Crown" : speedChess ? "Bolt" : "Stopwatch"
    kind: speedChess ? "red" : "secondary"
    title: qsTranslate("LobbyTable", "lobbyCareerStartTitle")
    tint: speedChess ? Theme.wine : winStreak ? Theme.purple : Theme.card

    OptionStepper { id: options; caption: qsTranslate("LobbyTable", "lobbyCareerStartTimeControl") }
    PowerModePanel { id: powerMode; perk: timeDialog.winStreak ? qsTranslate("LobbyTable", "lobbyCareerStars") : "" }
    Button { id: startButton; text: qsTranslate("GlobalTable", "btnStart") }
}
