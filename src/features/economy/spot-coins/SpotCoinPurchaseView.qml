import QtQuick

Dialog {
    id: offer
    property bool adView: false
    property bool consentGiven: true
    property bool offersFreeCoins: false
    property bool hasMore: false
    property bool showMore: false

    art: "Coin"
    padding: adView ? 64 : 48
    title: qsTranslate("PurchaseTable", adView ? "onSpotPurchaseFreeCoins" : "onSpotPurchaseShopTitle")
    subtitle: qsTranslate("PurchaseTable", !adView ? "onSpotPurchaseLowCoins"
                          : consentGiven ? "onSpotPurchaseNeedCoinsMesssage" : "onSpotPurchaseCompleteBetMesssage")

    Stack {
        visible: !offer.adView
        spacing: 24

        Cells { id: lessOffers; columns: 2; spacing: 24 }
        Cells { id: moreOffers; columns: 2; spacing: 24; visible: offer.showMore }
        Button {
            id: freeCoinsButton
            visible: offer.offersFreeCoins
            video: true
            text: qsTranslate("PurchaseTable", "onSpotPurchaseFreeCoins")

            InPlaceTooltip { id: freeCoinsTooltip; text: qsTranslate("GlobalTable", "globalNoAdTooltip") }
        }
        TextButton {
            id: showMoreButton
            visible: offer.hasMore && !offer.showMore
            text: qsTranslate("PurchaseTable", "onSpotPurchaseShowAll")
        }
        TextButton {
            id: showLessButton
            visible: offer.showMore
            text: qsTranslate("PurchaseTable", "onSpotPurchaseShowLess")
        }
    }
    Stack {
        visible: offer.adView
        spacing: 28

        Panel {
            sunken: true
            spacing: 4
            Showcase { name: "Coins2"; size: 220 }
            Amount { id: videoPayout; size: Theme.title; color: Theme.gold }
            Caption { visible: offer.consentGiven; text: qsTranslate("PurchaseTable", "onSpotPurchaseShortVideo") }
        }
        Button {
            id: watchAdButton
            video: offer.consentGiven
            text: offer.consentGiven ? qsTranslate("PurchaseTable", "onSpotPurchaseBtnGetCoins")
                                     : qsTranslate("GlobalTable", "btnCollect")

            InPlaceTooltip { id: watchAdTooltip; text: qsTranslate("GlobalTable", "globalNoAdTooltip") }
        }
        Button { id: buyCoinsButton; kind: "secondary"; art: "Coin" }
    }
}
