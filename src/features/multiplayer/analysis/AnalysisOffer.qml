import QtQuick

// The tally of the player's moves, and the buttons that unlock the whole analysis.
Stack {
    id: offerRoot

    property string kind: "green"
    property int blunders: 0
    property int mistakes: 0
    property int perfect: 0

    spacing: 24

    Well {
        id: tally
        height: 148

        Cells {
            y: 24
            visible: !analysisVideoButton.explaining
            width: parent.width
            columns: 3

            Repeater {
                model: [{ grade: "BLUNDER", name: qsTranslate("MultiplayerTable", "gradeBlunders"), count: "blunders" },
                        { grade: "MISTAKE", name: qsTranslate("MultiplayerTable", "gradeMistakes"), count: "mistakes" },
                        { grade: "PERFECT", name: qsTranslate("MultiplayerTable", "gradePerfect"), count: "perfect" }]

                Stack {
                    spacing: 8

                    Line {
                        GradeBadge { grade: modelData.grade; size: 52 }
                        Label { objectName: modelData.count; text: offerRoot[modelData.count]; size: Theme.heading; bold: true }
                    }
                    Caption { text: modelData.name }
                }
            }
        }
    }
    Item {
        width: parent.width
        height: fullAnalysisButton.height

        Button {
            id: fullAnalysisButton
            width: parent.width - (analysisVideoButton.visible ? analysisVideoButton.width + Theme.gap : 0)
            kind: offerRoot.kind
            text: qsTranslate("MultiplayerTable", "btnFullAnalysis")
        }
        VideoButton { id: analysisVideoButton; anchors.right: parent.right; width: 240; size: Theme.body; kind: "gold"; tipPlace: tally }
        Chip { id: freeTag; x: parent.width - width - 8; y: -18; color: Theme.gold; textColor: Theme.ink; text: qsTranslate("GlobalTable", "globalFreeCap") }
        Art { id: analysisSparkle; x: fullAnalysisButton.width - 64; y: -20; size: 72; name: "Sparkle"; opacity: 0 }
    }
}
