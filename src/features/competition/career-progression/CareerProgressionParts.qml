import QtQuick

// What the career dialog shows, in a file of its own so that its types are read at its first showing.
Item {
    id: partsRoot

    // Quietens the lobby's bright buttons, in a window of any shape.
    Rectangle {
        anchors.centerIn: parent
        width: partsRoot.width * 1.25
        height: partsRoot.height * 1.25
        color: Theme.alpha(Theme.backgroundBottom, 0.7)
    }
    Item {
        id: careerSection
        readonly property bool centered: true
        x: 160
        y: 560
        width: 640
        height: 560
        Heading { y: -20; width: parent.width; size: Theme.title; text: qsTranslate("LobbyPopupsTable", "careerProgressionTitle") }
        Showcase { anchors.horizontalCenter: parent.horizontalCenter; y: 70; name: "Trophy"; size: 210; rays: true }
        Heading { id: trophyCount; y: 340; width: parent.width; size: Theme.title; color: Theme.gold }
        ProgressBar { id: trophyBar; x: 84; y: 462; width: 472; height: 36; color: Theme.gold; trackColor: Theme.raised }
        Art { id: leagueBadge; y: 432; size: 96 }
        Art { id: nextLeagueBadge; x: 544; y: 432; size: 96 }
        Caption { id: trophyGoal; y: 510; width: parent.width; size: Theme.tiny }
    }
    Stack {
        id: congratulation
        x: 128
        y: 1290
        width: 704
        spacing: 24
        Heading { size: Theme.title; color: Theme.gold; text: qsTranslate("GlobalTable", "globalCongratulationsCap") }
        Paragraph { color: Theme.text; text: qsTranslate("LobbyPopupsTable", "careerProgressionInfoText") }
        Gap {}
        Button { id: continueButton; text: qsTranslate("GlobalTable", "btnContinue") }
    }
}
