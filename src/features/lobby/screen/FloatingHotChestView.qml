import QtQuick

Item {
    id: skyRoot
    anchors.fill: parent

    Item {
        id: hotChestPath
        anchors.fill: parent
        Item { x: -140; y: skyRoot.height * 0.68 }
        Item { x: skyRoot.width * 0.25; y: skyRoot.height * 0.56 }
        Item { x: skyRoot.width * 0.5; y: skyRoot.height * 0.5 }
        Item { x: skyRoot.width * 0.75; y: skyRoot.height * 0.4 }
        Item { x: skyRoot.width + 140; y: skyRoot.height * 0.26 }
    }
    Tappable {
        id: floatingHotChest
        width: 240
        height: 400
        reach: 24
        visible: false

        Item {
            id: balloon
            anchors.fill: parent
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
