import QtQuick

// A picture or icon followed by a number.
Line {
    id: amountRoot

    property string art: icon ? "" : "Coin"
    property string icon
    property string text
    property int size: Theme.body
    property color color: Theme.text

    spacing: size * 0.25

    Symbol { art: amountRoot.art; icon: amountRoot.icon; size: amountRoot.size * 1.25; color: amountRoot.color }
    Label { visible: text !== ""; text: amountRoot.text; size: amountRoot.size; bold: true; color: amountRoot.color }
}
