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
        x: 78
        width: parent.width - x - (pillRoot.plus ? 68 : 20)
        height: parent.height
        text: pillRoot.text
        size: Theme.small
        bold: true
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
