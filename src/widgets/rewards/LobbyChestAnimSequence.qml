import QtQuick

// A chest that opens on a reward, and then sinks below it.
Item {
    width: 720
    height: 940
    Art { id: chestGlow; anchors.centerIn: chestPicture; name: "Glow"; size: 900; visible: false }
    Art { id: chestPicture; x: 120; y: 30; size: 480; visible: false }
    RewardAnimSequence { id: chestReward }
    Particles { id: chestParticles }
}
