import QtQuick

// A picture when `art` is given, else an icon.
Item {
    id: symbolRoot

    property string icon
    property string art
    property real size: 56
    property color color: Theme.text

    width: size
    height: size
    visible: icon !== "" || art !== ""

    Icon { visible: !symbolRoot.art; name: symbolRoot.icon; size: symbolRoot.size; color: symbolRoot.color }
    Loader {
        active: symbolRoot.art !== ""
        sourceComponent: Art { name: symbolRoot.art; size: symbolRoot.size }
    }
}
