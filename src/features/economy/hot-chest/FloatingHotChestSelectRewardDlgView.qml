import QtQuick

Dialog {
    title: qsTranslate("LobbyPopupsTable", "hotChestSelectTitle")
    closable: false
    cardWidth: 896
    padding: 44
    front: BusyOverlay { id: processingUI }

    Showcase { name: "chests/RedOpen"; size: 320; rays: true; ShineSheen { id: chestSheen; anchors.margins: 70; playOnStart: false } }
    Paragraph { text: qsTranslate("LobbyPopupsTable", "hotChestSelectInfoText") }
    Cells {
        HotChestSelectReward { id: selectCoinsReward; art: "Coins3"; tint: Theme.amber; caption: qsTranslate("GlobalTable", "globalCoinsCap") }
        HotChestSelectReward { id: selectGemsReward; art: "Gems3"; tint: Theme.blue; caption: qsTranslate("GlobalTable", "globalGemsCap") }
        HotChestSelectReward { id: selectPowerPlayReward; art: "PowerMode"; tint: Theme.purple; text: qsTranslate("GlobalTable", "globalFree") }
    }
}
