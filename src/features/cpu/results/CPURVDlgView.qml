import QtQuick

// The offer of a chest for a video, after a game against the computer.
Dialog {
    id: root

    property bool victory: false

    closable: false
    title: qsTranslate("ComputerTable", "computerGiftTitle")
    subtitle: qsTranslate("ComputerTable", victory ? "computerVictorySubtitle" : "computerNonVictorySubtitle")
    overlay: Tooltip {
        id: noVideoTooltip
        anchors.horizontalCenter: parent.horizontalCenter
        y: watchVideoButton.parent.y + watchVideoButton.y - height - 20
        text: qsTranslate("GlobalTable", "globalNoAdTooltip")
    }

    Item {
        width: parent.width
        height: 580

        Halo { anchors.centerIn: parent; size: 580 }
        Item {
            id: balloon
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -20
            width: 320
            height: 520

            Repeater {
                model: [{ lean: -19, rope: 180, color: Theme.coral }, { lean: 19, rope: 180, color: Theme.gem },
                        { lean: 0, rope: 220, color: Theme.gold }]

                Item {
                    x: 160
                    y: 390
                    rotation: modelData.lean

                    Rectangle { x: -1.5; y: -height; width: 3; height: modelData.rope; antialiasing: true; color: Theme.muted }
                    Disc { x: -12; y: -modelData.rope - 8; width: 24; height: 18; color: Qt.darker(modelData.color, 1.3) }
                    Disc {
                        x: -width / 2
                        y: -modelData.rope - height
                        width: 150
                        height: 164
                        gradient: Gradient {
                            GradientStop { position: 0; color: Qt.lighter(modelData.color, 1.15) }
                            GradientStop { position: 1; color: Qt.darker(modelData.color, 1.25) }
                        }

                        Disc { x: 30; y: 24; width: 24; height: 42; rotation: 30; color: Theme.alpha(Theme.text, 0.45) }
                    }
                }
            }
            Art { x: 20; y: 270; size: 280; name: root.victory ? "chests/CPUGold" : "chests/CPUBlue" }
        }
    }
    Chip { id: countDownTimer; icon: "timer" }
    Button { id: watchVideoButton; video: true; text: qsTranslate("ComputerTable", "computerGiftCollect") }
    TextButton { id: declineButton; text: qsTranslate("ComputerTable", "computerGiftDecline") }
}
