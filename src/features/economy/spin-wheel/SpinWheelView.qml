import QtQuick

Popup {
    blurred: true

    IconButton { id: closeButton; x: 832; y: 150; icon: "close"; filled: true }
    Stack {
        x: 64
        y: 280
        width: 832
        spacing: 8
        Heading { size: Theme.hero; color: Theme.gold; text: qsTranslate("LobbyPopupsTable", "spinWheelTitle") }
        Paragraph { text: qsTranslate("LobbyPopupsTable", "spinWheelUnlock") }
    }
    WheelLights { id: lights; x: 20; y: 530; width: 920; height: 920 }
    PickerWheelView { id: pickerWheel; anchors.centerIn: lights; width: 840 }
    FloatingTreasure { x: 16; y: 1320; name: "Coins3"; delay: 500 }
    FloatingTreasure { x: 744; y: 1320; name: "Gems3"; delay: 750 }

    Rectangle {
        anchors.fill: spinButton
        anchors.margins: -12
        visible: spinButton.enabled
        radius: Theme.radiusLarge
        color: Theme.alpha(Theme.lime, 0.3)

        SequentialAnimation on opacity {
            running: spinButton.visible && spinButton.enabled && !Theme.idle
            loops: Animation.Infinite
            alwaysRunToEnd: true
            NumberAnimation { to: 0; duration: 1500 }
            NumberAnimation { to: 1; duration: 1500 }
        }
    }
    Button {
        id: spinButton
        x: 160
        y: 1610
        text: qsTranslate("LobbyPopupsTable", enabled ? "spinWheelFreeSpin" : "spinWheelWait")
        ShineSheen { id: spinButtonSheen; visible: spinButton.enabled }
    }
    Tooltip {
        id: claimFailedTooltip
        x: 240
        y: spinButton.y - height - 24
        disableObjAfterSeconds: 6
        text: qsTranslate("LobbyPopupsTable", "spinWheelClaimFailed")
    }
}
