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
    FontMetrics { id: captionSize; font: captionText.font }

    // The board as large as the column allows, where the window leaves room for what lies under it and a margin below.
    Column {
        id: playerColumn

        readonly property real under: captionPanel.height + seekArea.height + nextLessonButton.height + 3 * spacing

        y: Math.max(0, (parent.height - height) * 0.35)
        width: parent.width
        spacing: Theme.margin

        Tappable {
            id: playPauseButton
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, playerColumn.parent.height - playerColumn.under - 2 * Theme.touch)
            height: width
            pressedScale: 1

            Rectangle { anchors.fill: parent; color: Theme.well }
            Image { id: videoScreen; anchors.fill: parent; fillMode: Image.PreserveAspectFit; cache: false }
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
        // Four lines at the full size, which the build checks each caption against in every language.
        Card {
            id: captionPanel
            x: Theme.margin
            width: parent.width - 2 * x
            height: 4 * captionSize.lineSpacing + 2 * Theme.gap

            Label {
                id: captionText
                x: Theme.margin
                y: Theme.gap
                width: parent.width - 2 * x
                height: parent.height - 2 * y
                wrap: true
                centered: true
                fontSizeMode: Text.Fit
            }
        }
        Item {
            id: seekArea
            width: parent.width
            height: Theme.touch + timeText.height

            Slider { id: seekSlider; x: Theme.margin; width: parent.width - 2 * x }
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
