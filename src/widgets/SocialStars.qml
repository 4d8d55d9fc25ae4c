import QtQuick

// The stars that a player has received today, beside the picture of their level.
Item {
    width: 64 + dailyStars.width
    height: 82

    Art { id: levelEffect; anchors.centerIn: starLevel; name: "Rays"; size: 140; visible: false }
    Art { id: starLevel; x: 8; anchors.verticalCenter: parent.verticalCenter; size: 44; name: "likes/0" }
    Label { id: dailyStars; x: 60; height: parent.height; size: Theme.small; bold: true }
    Particles { id: starParticles }
}
