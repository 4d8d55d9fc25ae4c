import QtQuick

Page {
    title: qsTranslate("LessonsTable", "topicsTitle")
    overlay: BusyOverlay { id: processing }

    Tappable {
        id: nextLessonButton

        property bool locked: false

        x: Theme.margin
        width: parent.width - 2 * x
        height: 260
        pressedScale: 0.985

        HeroCard { anchors.fill: parent; tint: Theme.purple }
        Art { id: nextLessonIcon; x: 40; anchors.verticalCenter: parent.verticalCenter; size: 170 }
        Stack {
            x: 242
            width: parent.width - x - 186
            anchors.verticalCenter: parent.verticalCenter
            centered: false
            spacing: 14

            Caption { text: qsTranslate("LessonsTable", "lessonsBtnNext") }
            Label { id: nextLessonName; size: Theme.heading; bold: true }
            ProgressBar { id: nextLessonProgress; height: 16; color: Theme.gold }
        }
        Disc {
            x: parent.width - width - 36
            anchors.verticalCenter: parent.verticalCenter
            width: 116
            height: 116
            color: nextLessonButton.locked ? Theme.raised : Theme.green

            Icon { anchors.centerIn: parent; name: nextLessonButton.locked ? "lock" : "play_arrow"; size: 68 }
        }
    }
    HeroCard {
        id: lessonsCompleted
        x: Theme.margin
        width: nextLessonButton.width
        height: nextLessonButton.height
        tint: Theme.teal

        Art { x: 40; anchors.verticalCenter: parent.verticalCenter; name: "Trophy"; size: 170 }
        Stack {
            x: 242
            width: parent.width - x - 34
            anchors.verticalCenter: parent.verticalCenter
            centered: false
            spacing: 10

            Label { size: Theme.heading; bold: true; text: qsTranslate("LessonsTable", "lessonsCompletedTitle") }
            Label { size: Theme.small; wrap: true; muted: true; text: qsTranslate("LessonsTable", "lessonsCompletedText") }
        }
    }
    ScrollList {
        id: sections
        y: nextLessonButton.visible || lessonsCompleted.visible ? nextLessonButton.height + 16 : 0
        width: parent.width
        height: parent.height - y
        spacing: 32
    }
}
