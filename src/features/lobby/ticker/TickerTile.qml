import QtQuick

// One item of the ticker: its children make the picture on the left, beside a text over a caption.
Tappable {
    id: tileRoot
    default property alias picture: tilePicture.data
    property string caption
    // Ready to be collected.
    property bool lit: false

    width: Theme.cellWidth(parent, 288)
    height: 160

    Card { anchors.fill: parent; border.color: tileRoot.lit ? Theme.gold : Theme.edge }
    Item {
        id: tilePicture
        x: 12
        y: 28
        width: 104
        height: 104
        Art { anchors.centerIn: parent; name: "Glow"; size: 124; opacity: 0.7; visible: tileRoot.lit }
    }
    Stack {
        x: 124
        width: parent.width - x - 20
        anchors.verticalCenter: parent.verticalCenter
        centered: false
        spacing: 4
        Label { text: tileRoot.text; size: Theme.body; bold: true; color: tileRoot.lit ? Theme.gold : Theme.text }
        Caption { text: tileRoot.caption; size: Theme.tiny }
    }
}
