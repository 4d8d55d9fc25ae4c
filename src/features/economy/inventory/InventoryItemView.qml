import QtQuick

Card {
    height: 244

    Well { id: iconWell; x: 24; y: 24; width: 176; height: 196; radius: Theme.radiusSmall }
    Art { id: itemIcon; x: 52; y: 36; size: 120 }
    Label { id: itemCount; x: 24; y: 160; width: 176; centered: true; bold: true; size: Theme.body; color: Theme.gold }
    Chip { id: addedCount; x: 132; y: 150; z: 1; size: Theme.body; visible: false; text: "+1"; color: Theme.green }

    Label { id: itemTitle; x: 228; y: 24; width: buyButton.x - x - 24; bold: true; size: Theme.body }
    Label {
        id: itemDescription
        x: itemTitle.x
        y: 80
        width: itemTitle.width
        size: Theme.small
        muted: true
        wrap: true
        maximumLineCount: 2
    }
    VideoPointsBar { id: videoPoints; x: itemTitle.x; y: 172; width: itemTitle.width }

    Button { id: buyButton; x: parent.width - width - 24; y: 20; width: 220; compact: true; size: Theme.body; kind: "blue" }
    Button {
        id: watchAdButton
        x: buyButton.x
        y: 128
        width: buyButton.width
        compact: true
        video: true
        text: qsTranslate("PurchaseTable", "inventoryWatch")
    }
    Tooltip {
        id: noVideoTooltip
        x: parent.width - width - 24
        y: watchAdButton.y - height - 16
        pointerX: width - watchAdButton.width / 2
        text: qsTranslate("GlobalTable", "globalNoAdTooltip")
    }
}
