import QtQuick

// The dark strip at the foot of a screen; its children share the width.
Rectangle {
    default property alias content: bottomBarCells.data

    anchors.bottom: parent.bottom
    width: parent.width
    height: Theme.bottomBarHeight
    color: Theme.bar

    Blocker {}
    Cells {
        id: bottomBarCells
        anchors.centerIn: parent
        width: Math.min(parent.width, 960)
        spacing: 0
    }
}
