import QtQuick

// The stage of a demonstration: a corner of a board over an aid's button. Children show the result beside the button.
Dialog {
    id: demoRoot

    default property alias result: demoResult.data
    property string buttonText
    // The piece that the hand plays; the arrow always shows the knight's fork.
    property string playedPiece
    property point playedFrom
    property point playedTo
    readonly property real cell: 704 / 5

    component Spot: Art {
        property point at
        x: at.x * size
        y: at.y * size
        size: 704 / 5
    }

    kind: "blue"
    front: Tappable { id: onScreenClose; anchors.fill: parent }

    Item {
        width: 704
        height: demoResult.y + demoResult.height

        Grid {
            columns: 5
            Repeater {
                model: 20
                Rectangle {
                    required property int index
                    width: demoRoot.cell
                    height: width
                    color: index % 2 ? Theme.squareDark : Theme.squareLight
                }
            }
        }
        Spot { at: Qt.point(1, 0); name: "skins/SkinWood/bK" }
        Spot { at: Qt.point(3, 0); name: "skins/SkinWood/bR" }
        Spot { id: piece1From; at: demoRoot.playedFrom }
        Spot { id: piece1To; at: demoRoot.playedTo }
        Spot { id: piece2To; at: Qt.point(2, 2) }
        Spot { id: piece3; at: Qt.point(0, 3); name: "skins/SkinWood/wN"; opacity: 0.35 }
        Item {
            id: arrow
            x: demoRoot.cell / 2
            y: demoRoot.cell * 3.5
            rotation: -Math.atan2(1, 2) * 180 / Math.PI

            Rectangle { x: 44; y: -10; width: 170; height: 20; color: Theme.green; antialiasing: true }
            Icon { x: 174; y: -size / 2; size: 112; name: "play_arrow"; color: Theme.green }
        }
        Spot { id: piece2; name: "skins/SkinWood/wN" }
        Spot { id: piece1; name: "skins/SkinWood/" + demoRoot.playedPiece }

        Well {
            y: demoResult.y
            width: demoButton.width
            height: demoResult.height

            BarButton {
                id: demoButton
                anchors.centerIn: parent
                width: 240
                tappable: false
                icon: demoRoot.icon
                text: demoRoot.buttonText
                color: Theme.text
            }
        }
        Item { id: demoResult; x: 260; y: 4 * demoRoot.cell + 28; width: parent.width - x; height: 170 }
        // Its fingertip is the centre of this item.
        Item {
            id: hand
            Icon { x: -72; y: -30; name: "touch_app"; size: 150; style: Text.Outline; styleColor: Theme.dim }
        }
    }
}
