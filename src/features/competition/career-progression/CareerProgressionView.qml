import QtQuick

// The way to the next league, after a rated win.
Popup {
    blurred: true
    front: Particles { id: particles }

    Item {
        id: careerSection
        x: 160
        y: 640
        width: 640
        height: 560
        Heading { width: parent.width; size: 60; text: qsTranslate("LobbyPopupsTable", "careerProgressionTitle") }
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
        y: 1350
        width: 704
        spacing: 24
        Heading { size: Theme.title; color: Theme.gold; text: qsTranslate("GlobalTable", "globalCongratulationsCap") }
        Paragraph { color: Theme.text; text: qsTranslate("LobbyPopupsTable", "careerProgressionInfoText") }
        Gap {}
        Button { id: continueButton; text: qsTranslate("GlobalTable", "btnContinue") }
    }
}
