import QtQuick

// A coin pack. The whole tile is its button.
Tappable {
    id: pack
    property string price
    property bool affordable: true
    property bool loading: false

    width: Theme.cellWidth(parent, 438)
    height: width * 0.55 + 250
    tappable: !loading

    HeroCard { anchors.fill: parent; radius: Theme.radius }
    Art { anchors.centerIn: packIcon; name: "Glow"; size: pack.width * 0.85; opacity: 0.45 }
    Art { id: packIcon; x: (parent.width - size) / 2; y: 30; size: pack.width * 0.55 }
    Amount { id: amount; x: (parent.width - width) / 2; y: parent.height - 212; size: Theme.heading }
    Button {
        x: 28
        y: parent.height - height - 28
        width: parent.width - 2 * x
        compact: true
        size: Theme.body
        tappable: false
        kind: pack.affordable ? "blue" : "disabled"
        price: pack.price
        busy: pack.loading
    }
    Chip { id: extraSavings; x: (parent.width - width) / 2; y: -10; size: Theme.tiny; color: Theme.red }
}
