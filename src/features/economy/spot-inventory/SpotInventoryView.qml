import QtQuick

Dialog {
    subtitle: qsTranslate("PurchaseTable", "spotInventorySubtitle")

    Showcase { id: itemIcon; size: 260 }
    Button { id: gemsButton; kind: "blue"; text: qsTranslate("PurchaseTable", "spotInventoryBuy") }
    Caption { text: qsTranslate("PurchaseTable", "spotInventoryOr") }
    Button { id: watchAdButton; video: true; text: qsTranslate("PurchaseTable", "spotInventoryWatch") }
    VideoPointsBar { id: videoPoints }

    overlay: Tooltip {
        id: noVideoTooltip
        x: (parent.width - width) / 2
        y: watchAdButton.parent.y + watchAdButton.y - height - 20
        text: qsTranslate("GlobalTable", "globalNoAdTooltip")
    }
}
