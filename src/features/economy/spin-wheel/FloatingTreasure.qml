import QtQuick

// A heap of coins or gems that bobs in a pulsing glow.
Item {
    id: treasure
    property alias name: heap.name
    property int delay: 0

    width: 200
    height: 200

    Art { id: glow; anchors.centerIn: parent; name: "Glow"; size: 300 }
    Art { id: heap; size: parent.width }

    SequentialAnimation {
        running: treasure.visible && !Theme.idle
        PauseAnimation { duration: treasure.delay }
        SequentialAnimation {
            loops: Animation.Infinite
            NumberAnimation { target: heap; property: "y"; to: -7; duration: 2000; easing.type: Easing.OutSine }
            NumberAnimation { target: heap; property: "y"; to: 7; duration: 2000; easing.type: Easing.OutSine }
        }
    }
    SequentialAnimation {
        running: treasure.visible && !Theme.idle
        alwaysRunToEnd: true
        loops: Animation.Infinite
        NumberAnimation { target: glow; property: "opacity"; to: 0.3; duration: 3000 }
        NumberAnimation { target: glow; property: "opacity"; to: 1; duration: 3000 }
    }
}
