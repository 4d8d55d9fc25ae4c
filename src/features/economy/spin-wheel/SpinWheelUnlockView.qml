import QtQuick

Item {
    id: unlockShow
    property bool unlocked: false

    anchors.fill: parent
    visible: false

    Blocker {}
    Popup { id: unlockBackdrop; blurred: true }
    Item {
        id: unlockOverlay
        anchors.centerIn: parent
        z: 1
        width: 960
        height: 2048

        Rays { anchors.centerIn: parent; size: 940; visible: unlockShow.unlocked }
        Item {
            id: unlockIcon
            anchors.centerIn: parent
            width: 480
            height: 480

            Art { id: featureIcon; size: 480; name: "Wheel" }
            Art { anchors.centerIn: parent; size: 260; name: "Lock"; visible: !unlockShow.unlocked }
            Medallion { anchors.centerIn: parent; icon: "lock_open"; visible: unlockShow.unlocked }
        }
        Heading {
            id: congratulations
            x: 48
            y: 520
            width: 864
            centered: true
            size: Theme.hero
            color: Theme.gold
            text: qsTranslate("GlobalTable", "globalCongratulationsCap")
        }
        Heading {
            id: unlockMessage
            x: 48
            y: 1400
            width: 864
            centered: true
            text: qsTranslate("LobbyPopupsTable", "spinWheelUnlocked")
        }
        Particles { id: fireworks }
    }
}
