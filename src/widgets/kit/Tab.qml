import QtQuick

// One choice of a Tabs track.
Tappable {
    id: tabRoot

    property bool selected: false

    width: Theme.cellWidth(parent, 280)
    height: 88
    reach: 4

    Rectangle { anchors.fill: parent; visible: tabRoot.selected; radius: 28; color: Theme.raised }
    Label {
        anchors.fill: parent
        anchors.margins: 12
        text: tabRoot.text
        size: Theme.body
        bold: true
        centered: true
        muted: !tabRoot.selected
    }
}
