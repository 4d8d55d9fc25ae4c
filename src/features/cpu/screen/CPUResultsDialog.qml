import QtQuick

Dialog {
    closable: false

    Chip { icon: "handshake"; text: qsTranslate("MultiplayerTable", "resultsMatchTypeFriendly"); textColor: Theme.muted }
    Button { id: viewBoardButton; kind: "secondary"; icon: "grid_on"; text: qsTranslate("GlobalTable", "navBoard") }
    Button { id: continueButton; text: qsTranslate("GlobalTable", "btnContinue") }
}
