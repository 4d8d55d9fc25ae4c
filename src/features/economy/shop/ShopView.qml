import QtQuick

CataloguePage {
    id: shop
    property bool freeCoinsAvailable: false

    SectionTitle { text: qsTranslate("PurchaseTable", "shopFreeCoins") }
    HeroCard {
        height: 400
        tint: Theme.purple

        Item {
            anchors.centerIn: freeChest
            visible: shop.freeCoinsAvailable
            Art { anchors.centerIn: parent; name: "Glow"; size: 380 }
            Rays { anchors.centerIn: parent; size: 390 }
        }
        Art { id: freeChest; x: 56; y: 56; size: 288; name: "chests/Blue"; opacity: shop.freeCoinsAvailable ? 1 : 0.7 }
        Chip {
            id: freeTag
            x: 28
            y: 28
            visible: shop.freeCoinsAvailable
            color: Theme.red
            text: qsTranslate("GlobalTable", "navShopFree")

            SequentialAnimation on rotation {
                running: freeTag.visible && !Theme.idle
                loops: Animation.Infinite
                alwaysRunToEnd: true
                PauseAnimation { duration: 2000 }
                SequentialAnimation {
                    loops: 2
                    NumberAnimation { to: -20; duration: 80 }
                    NumberAnimation { to: 20; duration: 160 }
                    NumberAnimation { to: 0; duration: 80 }
                }
            }
        }
        Stack {
            x: 400
            width: parent.width - x - 40
            anchors.verticalCenter: parent.verticalCenter

            Label { id: maxReward; size: Theme.heading; bold: true }
            Label {
                height: 64
                visible: shop.freeCoinsAvailable
                color: Theme.gold
                bold: true
                text: qsTranslate("PurchaseTable", "shopFreeCoinsOpen")
            }
            Chip { id: freeCoinsTimer; height: 64; size: Theme.small; visible: !shop.freeCoinsAvailable; art: "Stopwatch" }
            Button {
                id: freeCoinsButton
                video: true
                text: qsTranslate("GlobalTable", "btnClaim")
                ShineSheen { id: freeCoinsShine; visible: freeCoinsButton.enabled }
                InPlaceTooltip { id: videoUnavailableTooltip; text: qsTranslate("GlobalTable", "globalNoAdTooltip") }
            }
        }
    }
    SectionTitle { text: qsTranslate("PurchaseTable", "shopCoinPacks") }
    Cells { id: coinPacks; columns: 2; spacing: 24 }
}
