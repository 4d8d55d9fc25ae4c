import QtQuick

Dialog {
    icon: "emoji_events"; title: "You won!"; subtitle: "by checkmate"

    Cells {
        StatTile { caption: "Rating"; text: "1,202"; note: "(+15)" }
        StatTile { id: winnings; caption: "Winnings"; text: "200"; art: "Coin"; valueColor: Theme.gold }
    }
    Gap {}
    Button { kind: "secondary"; text: "Game analysis" }
    Button { id: continueButton; text: "Continue" }
}
