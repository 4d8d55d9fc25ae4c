import QtQuick

// The dark strip at the foot of a screen; its children share the width.
Rectangle {
    default property alias content: bottomBarCells.data
    // How wide the row of its children is.
    property real columnWidth: Math.min(width, 960)

    anchors.bottom: parent.bottom
    width: parent.width
    height: Theme.bottomBarHeight
    color: Theme.bar

    Blocker {}
    Cells {
        id: bottomBarCells
        anchors.centerIn: parent
        width: parent.columnWidth
        spacing: 0
    }
}
