import QtQuick

TrainingDialog {
    icon: "school"
    title: qsTranslate("ComputerTable", "aidCoach")
    subtitle: qsTranslate("LessonsTable", "demoCoachText")
    buttonText: title
    playedPiece: "wP"
    playedFrom: Qt.point(4, 3)
    playedTo: Qt.point(4, 2)

    Well {
        id: moveTextPanel
        anchors.fill: parent

        Art { x: 16; anchors.verticalCenter: parent.verticalCenter; name: "Coach"; size: 120 }
        Label {
            x: 150
            width: parent.width - x - 16
            height: parent.height
            size: Theme.small
            wrap: true
            text: qsTranslate("LessonsTable", "demoCoachMove")
        }
    }
}
