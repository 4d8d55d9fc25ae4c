import QtQuick

// A wheel of moves that rests on one of them, between two arrows.
Well {
    id: dialRoot

    readonly property real rowHeight: 104
    // How far the arrows stand back while the wheel is between two moves.
    property real arrowSpread: 0

    Rectangle { anchors.centerIn: parent; width: dialRows.width; height: dialRoot.rowHeight; radius: Theme.radiusSmall; color: Theme.raised }
    Flickable {
        id: dialWheel

        function stop() { cancelFlick() }

        anchors.fill: parent
        anchors.margins: 8
        clip: true
        contentHeight: dialRows.height + height - dialRoot.rowHeight
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: dialRows

            readonly property real focusY: dialWheel.contentY

            x: 20
            y: (dialWheel.height - dialRoot.rowHeight) / 2
            width: dialWheel.width - 2 * x
        }
    }
    Icon { x: -10 - dialRoot.arrowSpread; anchors.verticalCenter: parent.verticalCenter; name: "play_arrow"; size: 60; color: Theme.gold }
    Icon {
        x: parent.width - width + 10 + dialRoot.arrowSpread
        anchors.verticalCenter: parent.verticalCenter
        rotation: 180
        name: "play_arrow"
        size: 60
        color: Theme.gold
    }
}
