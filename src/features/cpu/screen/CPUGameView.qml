import QtQuick

Page {
    id: gameRoot

    // "game", "tutorial" or "puzzle"
    property string mode: "game"
    property bool powerMode: false
    readonly property bool isGame: mode === "game"

    overlay: [
        GameBoard {
            id: gameBoard

            showBars: gameRoot.mode !== "puzzle"
            opponentTrailing: [
                CPUThink { id: think },
                TurnPanel { id: opponentClock; text: qsTranslate("ComputerTable", "computerBoardTheirMove") }
            ]
            playerTrailing: TurnPanel { id: playerClock; text: qsTranslate("ComputerTable", "computerBoardYourMove") }
        },
        // The middle of the top edge is left to the banner ad.
        Item {
            x: gameBoard.x
            y: 36
            width: gameBoard.width
            visible: gameRoot.isGame

            IconButton { id: menuButton; x: 20; icon: "menu" }
            IconButton { id: backToLobbyButton; x: parent.width - width - 20; icon: "logout"; size: 54 }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 18
                text: qsTranslate("ComputerTable", "computerBoardTitle")
                size: Theme.body
                bold: true
            }
            Line {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 88

                AidsInfoButton { id: infoButton }
                PowerModeChip { id: powerplayImage; visible: gameRoot.powerMode }
            }
        },
        PuzzlePanel { id: puzzleView; table: gameBoard; visible: gameRoot.mode === "puzzle" },
        BottomBar {
            id: aidsBar

            component StepButton: BarButton {
                visible: gameRoot.isGame
                color: gameRoot.powerMode ? Theme.gold : Theme.text

                Art { x: parent.width / 2 + 26; y: 18; size: 40; name: "Lock"; visible: !gameRoot.powerMode; opacity: enabled ? 1 : 0.5 }
            }

            StepButton { id: stepBackwardButton; icon: "undo"; text: qsTranslate("ComputerTable", "aidStepBack") }
            StepButton { id: stepForwardButton; icon: "redo"; text: qsTranslate("ComputerTable", "aidStepForward") }
            SafeMoveButton { id: safeMoveButton; visible: gameRoot.isGame }
            // Not offered: they would give the paid hint away.
            MoveMeterButton { id: hintButton; visible: false }
            HindsightButton { id: hindsightButton; visible: false }
            Item { visible: !gameRoot.isGame; width: gameRoot.mode === "puzzle" ? 360 : 720; height: 1 }
            SpecialHintButton { id: specialHintButton; width: Math.min(240, parent.cellWidth) }
        },
        BottomBar {
            id: viewBoardResultPanel

            property alias text: resultSummary.text

            visible: false
            Label { id: resultSummary; size: Theme.body; bold: true; color: Theme.gold }
        },
        ModalBlocker { id: uiBlocker },
        TutorialLayer { id: tutorial; table: gameBoard; visible: gameRoot.mode === "tutorial" },
        SafeMoveDialog { id: safeMoveDialog },
        PromotionPicker { id: promotionPicker },
        Veil { id: adCover }
    ]
}
