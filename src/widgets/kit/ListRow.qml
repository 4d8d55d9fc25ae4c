import QtQuick

// A row of a list or a menu: a symbol, a text over a detail, and its children at the right end.
Tappable {
    id: rowRoot

    default property alias trailing: rowTrailing.data
    property string icon
    property string art
    property string detail
    property color iconColor: Theme.gold
    property bool chevron: false
    property bool highlighted: false
    property bool flat: false

    width: Theme.cellWidth(parent, 896)
    height: detail ? 148 : 124
    opacity: enabled ? 1 : 0.45
    pressedScale: 0.99
    tappable: chevron

    Card {
        anchors.fill: parent
        visible: !rowRoot.flat || rowRoot.pressed
        radius: Theme.radiusSmall
        color: rowRoot.pressed ? Theme.edge : Theme.card
        border.color: rowRoot.highlighted ? Theme.gold : Theme.edge
    }
    Symbol {
        id: rowSymbol
        x: 28
        anchors.verticalCenter: parent.verticalCenter
        icon: rowRoot.icon
        art: rowRoot.art
        size: art ? 88 : 56
        color: rowRoot.iconColor
    }
    Stack {
        x: rowRoot.icon || rowRoot.art ? rowSymbol.width + 52 : Theme.margin
        width: rowTrailing.x - x - 16
        anchors.verticalCenter: parent.verticalCenter
        centered: false
        spacing: 4

        Label { text: rowRoot.text; bold: true }
        Caption { text: rowRoot.detail; visible: text !== "" }
    }
    Line {
        id: rowTrailing
        x: parent.width - width - (rowRoot.chevron ? 84 : 28)
        anchors.verticalCenter: parent.verticalCenter
    }
    Icon {
        visible: rowRoot.chevron
        x: parent.width - 76
        anchors.verticalCenter: parent.verticalCenter
        name: "chevron_right"
        color: Theme.faint
    }
}
