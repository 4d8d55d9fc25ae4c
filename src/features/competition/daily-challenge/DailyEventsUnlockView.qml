import QtQuick

Popup {
    id: unlockRoot
    property bool unlocked: false

    blurred: true
    front: Particles { id: unlockParticles }

    Rays { anchors.centerIn: parent; size: 900; visible: unlockRoot.unlocked }
    Item {
        id: eventsIcon
        anchors.centerIn: parent
        width: 400
        height: 400
        Disc { anchors.fill: parent; color: Theme.purple; border.color: Qt.lighter(Theme.purple, 1.4); border.width: 8 }
        Art { anchors.centerIn: parent; name: "Crown"; size: 280; opacity: unlockRoot.unlocked ? 1 : 0.4 }
        Disc {
            anchors { right: parent.right; bottom: parent.bottom }
            width: 136
            height: 136
            color: unlockRoot.unlocked ? Theme.green : Theme.raised
            Icon { anchors.centerIn: parent; name: unlockRoot.unlocked ? "lock_open" : "lock"; size: 84 }
        }
    }
    Heading {
        id: congratulations
        x: Theme.margin
        y: 560
        width: parent.width - 2 * x
        centered: true
        size: Theme.title
        color: Theme.gold
        text: qsTranslate("GlobalTable", "globalCongratulationsCap")
    }
    Heading {
        id: challengeUnlocked
        x: Theme.margin
        y: 1380
        width: parent.width - 2 * x
        centered: true
        text: qsTranslate("LobbyPopupsTable", "eventsUnlocked")
    }
}
