import QtQuick

// At least 960 x 2048 units, scaled to the window and grown in one direction to fill it.
Item {
    transformOrigin: Item.TopLeft
    scale: Math.max(0.01, Math.min(parent.width / 960, parent.height / 2048))
    width: parent.width / scale
    height: parent.height / scale

    // The values of Layer, back to front.
    Item { objectName: "Screens"; anchors.fill: parent }
    Item { objectName: "Bars"; anchors.fill: parent }
    Item { objectName: "Dialogs"; anchors.fill: parent }
    Item { objectName: "Overlays"; anchors.fill: parent }
    Item { objectName: "System"; anchors.fill: parent }
}
