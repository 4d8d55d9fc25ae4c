import QtQuick

Item {
    anchors.fill: parent

    Blocker { id: uiBlocker; visible: false }
    // While the pop-up is up, the whole window behind it is dimmed, as behind a dialog.
    Rectangle {
        id: reconnectingDim
        anchors.fill: parent
        anchors.topMargin: -Theme.reach(parent)
        visible: popUp.visible
        color: Theme.alpha(Theme.dim, 0.6)
    }
    Item {
        id: popUp
        anchors.centerIn: parent
        width: 960
        height: width
        visible: false

        // As large as the chessboard, over which it lies.
        Blocker {}
        Card {
            anchors.centerIn: parent
            width: 600
            radius: Theme.radiusLarge

            Line {
                anchors.centerIn: parent
                spacing: 28
                Spinner { size: 72 }
                Label { bold: true; size: Theme.body; text: qsTranslate("StartingScreen", "reconnectingText") }
            }
        }
    }
}
