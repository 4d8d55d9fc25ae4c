import QtQuick

Popup {
    Rectangle { anchors.centerIn: parent; width: 4096; height: 4096; color: Theme.alpha(Theme.backgroundBottom, 0.85) }
    Heading {
        y: 440
        width: parent.width
        centered: true
        size: Theme.hero
        color: Theme.gold
        text: qsTranslate("GlobalTable", "globalRewardPlural")
    }
    RewardAnimSequence { id: prize; anchors.centerIn: parent }
    Heading { id: prizeCaption; x: 64; y: 1320; width: 832; centered: true; muted: true }
}
