import QtQuick

Page {
    id: playerRoot

    property bool paused: false
    property bool nextLocked: false

    titleBar: true
    overlay: BusyOverlay { id: processing }

    Line {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -72 - height / 2

        Art { id: titleIcon; size: 80 }
        Heading { id: titleText; width: Math.min(titleSize.advanceWidth + 4, 600) }
    }
    TextMetrics { id: titleSize; font: titleText.font; text: titleText.text }

    Column {
        y: Math.max(0, (parent.height - height) * 0.35)
        width: parent.width
        spacing: 36

        Tappable {
            id: playPauseButton
            width: parent.width
            height: width * 912 / 720
            pressedScale: 1

            Rectangle { anchors.fill: parent; color: Theme.well }
            Image { id: videoScreen; anchors.fill: parent; fillMode: Image.PreserveAspectFit; cache: false }
            Item {
                width: parent.width
                height: width

                Rectangle {
                    id: playIcon
                    anchors.fill: parent
                    visible: playerRoot.paused
                    color: Theme.alpha(Theme.dim, 0.2)

                    Disc { anchors.centerIn: parent; width: 180; height: 180; color: Theme.alpha(Theme.dim, 0.65) }
                    Icon { anchors.centerIn: parent; name: "play_arrow"; size: 128 }
                }
                Spinner { id: buffering; anchors.centerIn: parent; size: 120 }
            }
        }
        Item {
            width: parent.width
            height: 150

            Slider { id: seekSlider; x: Theme.margin; width: 896 }
            Label { id: timeText; y: Theme.touch; width: parent.width; visible: playerRoot.paused; centered: true; muted: true }
        }
        Button {
            id: nextLessonButton
            anchors.horizontalCenter: parent.horizontalCenter
            kind: playerRoot.nextLocked ? "secondary" : "green"
            icon: playerRoot.nextLocked ? "lock" : "skip_next"
            text: qsTranslate("LessonsTable", "lessonsBtnNext")
        }
    }
}
