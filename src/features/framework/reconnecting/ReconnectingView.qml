import QtQuick

Item {
    anchors.fill: parent

    Blocker { id: uiBlocker; visible: false }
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
