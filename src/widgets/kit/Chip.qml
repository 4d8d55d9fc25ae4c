import QtQuick

// A short text on a pill: a timer, a price, "NEW".
Rectangle {
    id: chipRoot

    property string text
    property string icon
    property string art
    property int size: Theme.small
    property color textColor: Theme.text

    width: chipAmount.width + size * 1.1
    height: size * 1.75
    radius: height / 2
    color: Theme.well

    Amount {
        id: chipAmount
        anchors.centerIn: parent
        art: chipRoot.art
        icon: chipRoot.icon
        text: chipRoot.text
        size: chipRoot.size
        color: chipRoot.textColor
    }
}
