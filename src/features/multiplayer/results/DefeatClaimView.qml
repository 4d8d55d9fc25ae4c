import QtQuick

// Coins that a video has brought back.
Dialog {
    closable: false
    title: qsTranslate("MultiplayerTable", "cheerUpVideoReward")
    front: [
        CurrencyPill { id: coinsPill; anchors.horizontalCenter: parent.horizontalCenter; y: parent.height / 2 - 580; plus: false },
        Particles { id: particles }
    ]

    Showcase { id: heap; name: "Coins3"; size: 300; rays: true }
    Amount { id: rewardCount; size: Theme.hero; color: Theme.gold }
}
