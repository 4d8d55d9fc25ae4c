import QtQuick

// A finished game, move by move: the board over the dial of moves.
Page {
    id: root

    property bool locked: true
    property bool atEnd: true

    // No bar of the lobby lies over it: the board and its dial of moves keep the board's column.
    contentWidth: 960

    // No title: the banner ad lies there.
    titleBar: true
    actions: [
        IconButton { id: analysisChatButton; visible: root.locked; icon: "chat" },
        IconButton { id: analysisInfoButton; visible: !root.locked; icon: "info" }
    ]
    overlay: [
        BottomBar {
            BarButton { id: firstMoveButton; enabled: movesDial.enabled; icon: "first_page"; color: Theme.text; text: qsTranslate("MultiplayerTable", "gameAnalysisFirst") }
            BarButton { id: lastMoveButton; enabled: movesDial.enabled; icon: "last_page"; color: Theme.text; text: qsTranslate("MultiplayerTable", "gameAnalysisLast") }
            BarButton { id: unlockButton; visible: root.locked; icon: "lock_open"; color: Theme.gold; text: qsTranslate("MultiplayerTable", "btnFullAnalysis") }
            BarButton { id: exitButton; visible: !root.locked; icon: "logout"; color: Theme.gold; text: qsTranslate("MultiplayerTable", "gameAnalysisExit") }
        },
        Dialog {
            id: legend
            title: qsTranslate("MultiplayerTable", "gameAnalysisLegend")

            Repeater {
                model: [{ grade: "BLUNDER", name: qsTranslate("MultiplayerTable", "gradeBlunders") },
                        { grade: "MISTAKE", name: qsTranslate("MultiplayerTable", "gradeMistakes") },
                        { grade: "NORMAL", name: qsTranslate("MultiplayerTable", "multiplayerBoardOkMove") },
                        { grade: "PERFECT", name: qsTranslate("MultiplayerTable", "gradePerfect") },
                        { grade: "BEST", name: qsTranslate("MultiplayerTable", "multiplayerBoardBestMove") }]

                Line {
                    spacing: 28
                    GradeBadge { grade: modelData.grade; size: 72 }
                    Label { width: 400; text: modelData.name; bold: true }
                }
            }
            Paragraph { text: qsTranslate("MultiplayerTable", "gameAnalysisStrengthTooltip") }
        }
    ]

    Line {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 4
        visible: root.atEnd
        scale: Math.min(1, 896 / width)
        spacing: 16

        Label { id: resultLine; bold: true; color: Theme.gold }
        Label { id: reasonLine; muted: true }
    }
    Amount {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 4
        visible: !root.atEnd
        art: "Analysis"
        text: qsTranslate("MultiplayerTable", "gameAnalysisTitle")
    }
    ChessBoard {
        id: analysisBoard
        y: 72
        width: parent.width

        BoardLayer {
            id: moveMarks

            BoardArrow { id: bestMoveArrow; thickness: 26 }
            BoardCell {
                id: bestMoveCell

                Tappable { id: bestMoveButton; anchors.fill: parent }
                Tooltip {
                    id: bestMoveTooltip
                    x: Math.max(-parent.x, Math.min((parent.width - width) / 2, analysisBoard.width - parent.x - width))
                    y: -height - 8
                    width: 240
                    pointerX: parent.width / 2 - x
                    text: qsTranslate("MultiplayerTable", "multiplayerBoardBestMove")
                }
            }
            BoardCell {
                id: playedCell

                Tappable {
                    id: gradeButton
                    // On the side of the square that faces the middle of the board.
                    x: parent.x < analysisBoard.width / 2 ? parent.width - 38 : -22
                    y: parent.y > 0 ? -22 : 0
                    width: 60
                    height: 60
                    reach: 18

                    GradeBadge { id: gradeBadge; size: 60; border.width: 3; border.color: Theme.text }
                    Tooltip { id: gradeTooltip; x: -80; y: -height - 20; width: 220 }
                }
            }
        }
    }
    Item {
        id: dialHeader
        x: Theme.margin + 28
        y: analysisBoard.y + analysisBoard.height + 20
        height: 52

        Caption { x: 200; text: qsTranslate("MultiplayerTable", "gameAnalysisMove") }
        Caption { x: 334; width: 160; centered: true; text: qsTranslate("MultiplayerTable", "gameAnalysisSpotlight") }
        Caption { x: 512; width: 300; centered: true; text: qsTranslate("MultiplayerTable", "gameAnalysisStrength") }
    }
    MovesDial {
        id: movesDial
        x: Theme.margin
        y: dialHeader.y + dialHeader.height
        width: parent.width - 2 * x
        height: parent.height - y - Theme.bottomBarHeight - Theme.margin
    }
}
