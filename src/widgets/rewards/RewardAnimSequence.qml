import QtQuick

// A large reward in front of rays, with its amount underneath.
Item {
    width: 720
    height: 560
    Item {
        id: rewardGlow
        anchors.centerIn: rewardPrize
        visible: false
        Art { anchors.centerIn: parent; name: "Glow"; size: 640 }
        Rays { anchors.centerIn: parent; size: 860 }
    }
    Art { id: rewardPrize; x: 190; y: 30; size: 340; visible: false }
    Heading { id: rewardCount; y: 410; width: parent.width; centered: true; size: Theme.hero; visible: false }
    Particles { id: rewardParticles }
}
