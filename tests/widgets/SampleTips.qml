import QtQuick

Dialog {
    title: "Tips"

    Label { id: priceLabel; text: "10 gems" }
    Button {
        id: videoButton
        text: "Watch"
        InPlaceTooltip { id: videoTip; text: "No video" }
    }
    Tooltip { id: noteTip; text: "A note" }

    overlay: Tooltip {
        id: priceTip
        x: priceLabel.parent.x
        y: priceLabel.parent.y + priceLabel.y
        width: priceLabel.width
        height: priceLabel.height
        fitted: true
        pointer: "none"
        text: "Over the price"
    }
}
