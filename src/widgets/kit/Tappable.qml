import QtQuick

// The base of everything that can be tapped: it has no look of its own, and dips while pressed.
Item {
    id: tapRoot

    property bool tappable: true
    property string text
    property real pressedScale: 0.96
    // How far beyond its edges a small control still takes a tap.
    property real reach: 0
    readonly property bool pressed: tapArea.containsPress

    signal clicked()

    transform: Scale {
        origin.x: tapRoot.width / 2
        origin.y: tapRoot.height / 2
        xScale: tapRoot.pressed ? tapRoot.pressedScale : 1
        yScale: xScale
    }

    MouseArea {
        id: tapArea
        anchors.fill: parent
        anchors.margins: -tapRoot.reach
        enabled: tapRoot.tappable
        onClicked: tapRoot.clicked()
    }
}
