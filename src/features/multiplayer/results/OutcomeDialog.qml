import QtQuick

// A dialog headed by the outcome of an online game.
Dialog {
    property bool won: false
    property bool drawn: false
    readonly property bool lost: !won && !drawn

    closable: false
    icon: won ? "emoji_events" : drawn ? "balance" : "flag"
    kind: won ? "gold" : drawn ? "blue" : "secondary"
}
