import QtQuick

Dialog {
    icon: "drag_handle"
    kind: "blue"
    closable: false
    title: qsTranslate("MultiplayerTable", "multiplayerClaimDrawTitle")

    Cells {
        Button { id: drawNoButton; kind: "secondary"; text: qsTranslate("GlobalTable", "btnDecline") }
        Button { id: drawYesButton; text: qsTranslate("GlobalTable", "btnAccept") }
    }
}
