import QtQuick

// A round button that shows one icon, bare or on a disc.
Tappable {
    id: iconButtonRoot

    property string icon
    property int size: 60
    property color color: Theme.text
    property bool filled: false
    property color fillColor: Theme.raised

    width: Theme.touch
    height: width
    opacity: enabled ? 1 : 0.35
    pressedScale: 0.9

    Disc {
        anchors.fill: parent
        color: iconButtonRoot.fillColor
        visible: iconButtonRoot.filled || iconButtonRoot.pressed
    }
    Icon {
        anchors.centerIn: parent
        name: iconButtonRoot.icon
        size: iconButtonRoot.size
        color: iconButtonRoot.color
    }
}
