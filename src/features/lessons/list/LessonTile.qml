import QtQuick

Card {
    id: tileRoot

    property bool locked: false

    // The cover keeps its shape in a wider column, and the name, the play button and the progress stay under it.
    height: cover.y + cover.height + 128

    Tappable {
        id: tileButton
        anchors.fill: parent
        pressedScale: 0.985

        Item {
            id: cover
            x: 14
            y: 14
            width: parent.width - 2 * x
            height: width * 2 / 3

            Art { id: thumbnail; anchors.fill: parent; opacity: tileRoot.locked ? 0.4 : 1 }
            Art { id: lockedMarker; x: (parent.width - width) / 2; y: 26; visible: tileRoot.locked; name: "Lock"; size: 120 }
            Disc {
                id: completedMarker
                anchors { right: parent.right; top: parent.top; margins: 10 }
                width: 56
                height: 56
                color: Theme.green

                Icon { anchors.centerIn: parent; name: "check"; size: 40 }
            }
        }
        Label {
            id: lessonName
            x: 22
            y: cover.y + cover.height + 8
            width: parent.width - x - (playMarker.visible ? 96 : 22)
            height: 84
            size: Theme.small
            bold: true
            wrap: true
        }
        Disc {
            id: playMarker
            x: parent.width - width - 20
            anchors.verticalCenter: lessonName.verticalCenter
            visible: !tileRoot.locked
            width: 64
            height: 64
            color: Theme.raised

            Icon { anchors.centerIn: parent; name: "play_arrow"; size: 44 }
        }
        ProgressBar {
            id: progressBar
            x: 26
            y: parent.height - 32
            width: parent.width - 2 * x
            height: 12
            color: fill >= 1 ? Theme.green : Theme.gold
        }
    }
    Button {
        id: unlockButton
        x: (parent.width - width) / 2
        y: cover.y + cover.height - height - 16
        visible: tileRoot.locked
        width: 320
        compact: true
        text: qsTranslate("LessonsTable", "lessonsBtnUnlock")
    }
    Item {
        id: unlockedAnimation
        x: parent.width / 2
        y: cover.y + cover.height / 2
        visible: false

        Art { anchors.centerIn: parent; name: "Glow"; size: 400 }
        Icon { anchors.centerIn: parent; name: "lock_open"; size: 140; color: Theme.gold; style: Text.Outline; styleColor: Theme.ink }
        NumberAnimation on scale { running: unlockedAnimation.visible; from: 0.3; to: 1; duration: 600; easing.type: Easing.OutBack }
        NumberAnimation on opacity { running: unlockedAnimation.visible; from: 1; to: 0; duration: 2000; easing.type: Easing.InQuint }
    }
}
