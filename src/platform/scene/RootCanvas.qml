import QtQuick

// At least 960 x 2048 units, scaled to the window and grown in one direction to fill it.
Item {
    id: canvasRoot

    // The window pixels that a notch or a home bar takes; every layer keeps clear of them.
    property real safeTop: 0
    property real safeBottom: 0
    // Units at the top that the banner advertisement takes: every layer but its own and System's lies below them.
    property real topStrip: 0

    // `above`: how far the top of the window lies above the layer, for backdrops that cover the whole window.
    component SafeLayer: Item {
        property bool belowStrip: true
        readonly property real above: anchors.topMargin

        anchors.fill: parent
        anchors.topMargin: canvasRoot.safeTop / canvasRoot.scale + (belowStrip ? canvasRoot.topStrip : 0)
        anchors.bottomMargin: canvasRoot.safeBottom / canvasRoot.scale
    }

    transformOrigin: Item.TopLeft
    scale: Math.max(0.01, Math.min(parent.width / 960, (parent.height - safeTop - safeBottom) / (2048 + topStrip)))
    width: parent.width / scale
    height: parent.height / scale

    // The values of Layer, back to front.
    SafeLayer { objectName: "Screens" }
    SafeLayer { objectName: "Bars" }
    SafeLayer { objectName: "Banner"; belowStrip: false }
    SafeLayer { objectName: "Dialogs" }
    SafeLayer { objectName: "Overlays" }
    SafeLayer { objectName: "System"; belowStrip: false }
}
