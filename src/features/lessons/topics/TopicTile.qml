import QtQuick

Tappable {
    width: Theme.cellWidth(parent, 438)
    height: 236
    pressedScale: 0.985

    Card { anchors.fill: parent }
    Art { id: topicIcon; x: 20; y: 24; size: 124 }
    // Two lines at most: a longer name shrinks rather than running into the count below it.
    Label {
        id: topicName
        x: 158
        y: 20
        width: parent.width - x - 24
        height: 88
        size: Theme.small
        bold: true
        wrap: true
        fontSizeMode: Text.Fit
    }
    Caption { id: lessonCount; x: 158; y: 110; width: parent.width - x - 24 }
    // A finished topic has a fill of 0.91, which is where this track ends.
    Item {
        x: 26
        y: 182
        width: 300
        height: 18

        Disc { anchors.fill: parent; color: Theme.bar }
        ProgressBar { id: progressBar; width: parent.width / 0.91; height: parent.height; trackColor: "transparent" }
    }
    Label { id: progressLabel; x: 334; y: 171; width: 88; height: 40; size: Theme.small; bold: true; centered: true }
    Icon { id: completedIcon; x: 354; y: 167; size: 48; name: "check_circle"; color: Theme.lime }
}
