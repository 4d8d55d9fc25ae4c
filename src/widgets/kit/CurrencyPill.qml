import QtQuick

// A balance, with a plus that leads to the shop.
Tappable {
    id: pillRoot

    property string art: "Coin"
    property bool plus: true

    width: 290
    height: 76
    reach: 10
    tappable: plus

    Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.bar; border.color: Theme.card; border.width: 2 }
    Art { x: 12; y: 10; size: 56; name: pillRoot.art }
    Label {
        id: balance
        // The size at which the balance fits, from a measure at the pill's own size: a label left to find it would lay
        // the text out at size after size, each a face of the font to set up. The measure is made again at the size
        // found, since each letter's advance is rounded to a pixel at each size.
        readonly property int estimate: Math.min(Theme.small, Math.floor(Theme.small * width / Math.max(1, atSmall.advanceWidth(text))))

        x: 78
        width: parent.width - x - (pillRoot.plus ? 68 : 20)
        height: parent.height
        text: pillRoot.text
        size: Math.max(Theme.small * 0.65, atEstimate.advanceWidth(text) > width ? estimate - 1 : estimate)
        fontSizeMode: Text.FixedSize
        bold: true

        // As bold as a label of those sizes.
        FontMetrics { id: atSmall; font.family: Theme.font; font.pixelSize: Theme.small; font.weight: Font.DemiBold }
        FontMetrics { id: atEstimate; font.family: Theme.font; font.pixelSize: balance.estimate; font.weight: Font.DemiBold }
    }
    Disc {
        visible: pillRoot.plus
        x: parent.width - 62
        y: 14
        width: 48
        height: 48
        color: Theme.green

        Icon { anchors.centerIn: parent; name: "add"; size: 38 }
    }
}
