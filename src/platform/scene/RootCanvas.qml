import QtQuick

// At least 960 x 2048 units, scaled to the window and grown in one direction to fill it; no wider than 3:4, the widest
// shape the screens are laid out for. A wider window shows the column in its middle, and nothing beside it.
Item {
    id: canvasRoot

    // The window pixels that a notch or a home bar takes; every layer keeps clear of them.
    property real safeTop: 0
    property real safeBottom: 0
    // Units at the top that the banner advertisement takes: every layer but its own and System's lies below them.
    property real topStrip: 0
    // Whether the layers make way for the strip, as a game's do for its banner. Elsewhere a banner comes only with a
    // dialog, and lies over the top of the screen that the dialog dims, which stays as it was.
    property bool stripMovesScreens: true
    readonly property real takenStrip: stripMovesScreens ? topStrip : 0
    // Set while the player leaves the game alone.
    property bool idle: false

    onIdleChanged: Theme.idle = idle
    // The application's default font, which Qt sets up once at the first text that it lays out, although every text
    // names its own: the game's commonest face, already set up by then, rather than the system's (two faces more).
    readonly property font defaultFont: Qt.font({ family: Theme.font, pixelSize: Theme.small, weight: Font.Medium })

    // `above`: how far the top of the window lies above the layer, for backdrops that cover the whole window.
    // `bannerInFront`: the banner's layer, for the layers behind it, whose backdrops shade it as well (StripShade).
    component SafeLayer: Item {
        property bool belowStrip: true
        property Item bannerInFront: null
        readonly property real above: anchors.topMargin

        anchors.fill: parent
        anchors.topMargin: canvasRoot.safeTop / canvasRoot.scale + (belowStrip ? canvasRoot.takenStrip : 0)
        anchors.bottomMargin: canvasRoot.safeBottom / canvasRoot.scale
    }

    transformOrigin: Item.TopLeft
    scale: Math.max(0.01, Math.min(parent.width / 960, (parent.height - safeTop - safeBottom) / (2048 + takenStrip)))
    // A sliver over the window, so that rounding at the clip never leaves its last column of pixels uncovered.
    width: Math.min(parent.width / scale + 1, height * 3 / 4)
    height: parent.height / scale
    x: (parent.width - width * scale) / 2
    clip: true

    // The values of Layer, back to front.
    SafeLayer { objectName: "Screens"; bannerInFront: bannerLayer }
    SafeLayer { objectName: "Bars"; bannerInFront: bannerLayer }
    SafeLayer { id: bannerLayer; objectName: "Banner"; belowStrip: false }
    SafeLayer { objectName: "Dialogs" }
    SafeLayer { objectName: "Overlays" }
    SafeLayer { objectName: "System"; belowStrip: false }
    // Layouts made ahead of need, over frames, until they are taken (`Runtime::Prepare`).
    SafeLayer { objectName: "Nursery"; bannerInFront: bannerLayer; visible: false }
}
