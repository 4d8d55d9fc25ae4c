import QtQuick

// Sits at the foot of the screen, so that the move in question stays in sight.
Rectangle {
    id: safeMoveDialogRoot

    property int count: 0

    anchors.fill: parent
    visible: false
    color: Theme.alpha(Theme.dim, 0.25)

    Blocker {}
    Panel {
        anchors { bottom: parent.bottom; bottomMargin: Theme.margin; horizontalCenter: parent.horizontalCenter }
        width: 896
        radius: Theme.radiusLarge
        spacing: 24

        Heading { text: qsTranslate("ComputerTable", "aidKeepMove") }
        Cells {
            Button {
                id: undoButton
                kind: "secondary"
                text: qsTranslate("ComputerTable", "aidUndo")
                currency: "SafeMove"
                price: safeMoveDialogRoot.count
            }
            Button { id: confirmButton; icon: "check"; text: qsTranslate("ComputerTable", "aidConfirm") }
        }
    }
}
