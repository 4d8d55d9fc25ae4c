import QtQuick

Dialog {
    icon: "sports_esports"
    kind: "gold"
    closable: false
    title: qsTranslate("MultiplayerTable", "multiplayerAcceptChallenge")

    Cells {
        Button { id: declineButton; kind: "secondary"; text: qsTranslate("GlobalTable", "btnDecline") }
        Button { id: acceptButton; text: qsTranslate("GlobalTable", "btnAccept") }
    }
}
