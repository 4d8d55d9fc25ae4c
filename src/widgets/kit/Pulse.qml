import QtQuick

// Makes `item` swell `count` times (there and back each count as one), rest, and start again.
SequentialAnimation {
    id: pulseRoot

    required property Item item
    property real size: 1.08
    property real scaleTime: 0.3
    property int count: 4
    property real pauseTime: 1.2

    running: item.visible && !Theme.idle
    loops: Animation.Infinite
    // Stopped, it rests at its own size.
    alwaysRunToEnd: true

    SequentialAnimation {
        loops: Math.ceil(pulseRoot.count / 2)

        NumberAnimation { target: pulseRoot.item; property: "scale"; to: pulseRoot.size; duration: pulseRoot.scaleTime * 1000 }
        NumberAnimation { target: pulseRoot.item; property: "scale"; to: 1; duration: pulseRoot.scaleTime * 1000 }
    }
    PauseAnimation { duration: pulseRoot.pauseTime * 1000 }
}
