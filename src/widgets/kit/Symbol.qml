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

    // Only the one that it shows is made: a hidden icon would still be a text to lay out.
    Loader { sourceComponent: symbolRoot.art !== "" ? symbolArt : symbolRoot.icon !== "" ? symbolIcon : null }
    Component { id: symbolArt; Art { name: symbolRoot.art; size: symbolRoot.size } }
    Component { id: symbolIcon; Icon { name: symbolRoot.icon; size: symbolRoot.size; color: symbolRoot.color } }
}
