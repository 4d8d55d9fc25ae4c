import QtQuick

TrainingDialog {
    icon: "speed"
    title: qsTranslate("ComputerTable", "aidMoveStrength")
    subtitle: qsTranslate("LessonsTable", "demoStrengthText")
    buttonText: title
    playedPiece: "wN"
    playedFrom: Qt.point(0, 3)
    playedTo: Qt.point(2, 2)

    Well {
        id: strengthBar
        anchors.fill: parent

        Heading { id: strengthText; y: 24; width: parent.width; height: 76; centered: true }
        Art { id: perfectIcon; x: (parent.width - width) / 2; y: 18; name: "Star"; size: 84 }
        ProgressBar { id: filler; x: 32; y: 112; width: parent.width - 2 * x }
    }
}
