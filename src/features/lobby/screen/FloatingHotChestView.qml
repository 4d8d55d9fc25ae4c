import QtQuick

Item {
    id: skyRoot
    anchors.fill: parent

    // The band of the lobby's cards that holds nothing to read or tap; the balloon shrinks to fit it and rises within it.
    readonly property var sky: parent && parent.sky ? parent.sky : { top: 0, height: 0 }
    readonly property real skyTop: sky.top + 8
    readonly property real skyHeight: Math.max(0, sky.height - 16)
    readonly property real rise: Math.max(0, skyHeight - floatingHotChest.height * floatingHotChest.scale)

    // The balloon's centre, from beyond the left edge to beyond the right one.
    Item {
        id: hotChestPath
        anchors.fill: parent
        Item { x: -140; y: skyRoot.skyTop + skyRoot.skyHeight / 2 + skyRoot.rise / 2 }
        Item { x: skyRoot.width * 0.25; y: skyRoot.skyTop + skyRoot.skyHeight / 2 + skyRoot.rise / 4 }
        Item { x: skyRoot.width * 0.5; y: skyRoot.skyTop + skyRoot.skyHeight / 2 }
        Item { x: skyRoot.width * 0.75; y: skyRoot.skyTop + skyRoot.skyHeight / 2 - skyRoot.rise / 4 }
        Item { x: skyRoot.width + 140; y: skyRoot.skyTop + skyRoot.skyHeight / 2 - skyRoot.rise / 2 }
    }
    Tappable {
        id: floatingHotChest
        width: 240
        height: 400
        scale: Math.min(1, skyRoot.skyHeight / height)
        reach: 24
        visible: false

        Item {
            id: balloon
            anchors.fill: parent
            // Made while it flies: it waits hidden in every lobby until the rewards service sends it.
            Loader {
                anchors.fill: parent
                active: floatingHotChest.visible
                sourceComponent: Item {
                    Art { x: -50; y: 150; size: 340; name: "Glow" }
                    Rectangle { x: 62; y: 190; width: 4; height: 110; rotation: -14; antialiasing: true; color: Theme.text }
                    Rectangle { x: 174; y: 190; width: 4; height: 110; rotation: 14; antialiasing: true; color: Theme.text }
                    Repeater {
                        model: [{ stretch: 1, face: "red" }, { stretch: 0.66, face: "gold" }, { stretch: 0.26, face: "red" }]
                        Disc {
                            id: gore
                            required property var modelData
                            width: 240
                            height: 240
                            transform: Scale { origin.x: 120; xScale: gore.modelData.stretch }
                            gradient: Gradient {
                                GradientStop { position: 0; color: Theme.faces[gore.modelData.face].top }
                                GradientStop { position: 1; color: Theme.faces[gore.modelData.face].bottom }
                            }
                        }
                    }
                    Art { x: 35; y: 240; size: 170; name: "chests/Red" }
                }
            }
        }
    }
}
