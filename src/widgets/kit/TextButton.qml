import QtQuick

// A quiet action, such as "No, thanks".
Tappable {
    id: textButtonRoot

    property color color: Theme.muted
    property int size: Theme.body

    width: Theme.cellWidth(parent, 320)
    height: Theme.touch
    opacity: enabled ? 1 : 0.35

    Label {
        anchors.fill: parent
        centered: true
        bold: true
        text: textButtonRoot.text
        size: textButtonRoot.size
        color: textButtonRoot.pressed ? Theme.text : textButtonRoot.color
    }
}
