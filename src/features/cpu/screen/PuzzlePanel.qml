import QtQuick

// What surrounds the board during a warm-up puzzle.
Item {
    id: puzzleRoot

    required property Item table
    property string status
    property bool correct: false
    readonly property real boardTop: table.y + table.barsHeight / 2

    anchors.fill: parent

    IconButton { id: puzzleCloseButton; x: puzzleRoot.table.x + puzzleRoot.table.width - width - 20; y: 36; icon: "close" }
    Line {
        anchors.horizontalCenter: parent.horizontalCenter
        y: puzzleRoot.boardTop - height - 56
        spacing: 28

        Art { name: "Puzzle"; size: 150 }
        Column {
            spacing: 4

            Heading { text: qsTranslate("ComputerTable", "puzzleBoardTitle"); size: Theme.heading }
            Label { id: puzzleDescription; width: Math.min(implicitWidth, 680); bold: true; color: Theme.gold }
        }
    }
    Card {
        anchors.horizontalCenter: parent.horizontalCenter
        y: puzzleRoot.boardTop + puzzleRoot.table.width + 48
        width: puzzleStatusLine.width + 72
        height: 132
        visible: puzzleRoot.status !== ""

        Line {
            id: puzzleStatusLine
            anchors.centerIn: parent
            spacing: 20

            Rectangle {
                width: 88
                height: 88
                radius: 20
                color: Theme.slate

                Art { id: puzzlePieceMovedIcon; anchors.centerIn: parent; size: 76 }
            }
            Label { id: puzzleMove; size: Theme.body; bold: true }
            Label { text: puzzleRoot.status; size: Theme.body; bold: true; color: puzzleRoot.correct ? Theme.lime : Theme.coral }
        }
    }
    Disc {
        id: puzzleMoveIndicator
        width: 60
        height: 60
        visible: false
        color: puzzleRoot.correct ? Theme.green : Theme.red
        border.color: Theme.white
        border.width: 4

        Icon { anchors.centerIn: parent; name: puzzleRoot.correct ? "check" : "close"; size: 42 }
    }
    Tooltip {
        id: puzzleMoveOnboardingTooltip
        anchors.horizontalCenter: parent.horizontalCenter
        y: puzzleRoot.boardTop + puzzleRoot.table.width + 40
        width: 600
        pointer: "up"
        disableObjAfterSeconds: 5
        text: qsTranslate("LobbyPopupsTable", "warmupPuzzleOnboardingTooltip")
    }
}
