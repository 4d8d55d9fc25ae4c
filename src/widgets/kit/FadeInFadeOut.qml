import QtQuick

// Slowly fades `item` out and in again, for as long as it is shown.
SequentialAnimation {
    id: fadeRoot

    required property Item item
    property real time: 6
    property real startDelay: 0
    readonly property int restMilliseconds: 6000

    running: item.visible && !Theme.idle
    alwaysRunToEnd: true

    PauseAnimation { duration: fadeRoot.startDelay * 1000 }
    SequentialAnimation {
        loops: Animation.Infinite

        NumberAnimation { target: fadeRoot.item; property: "opacity"; from: 1; to: 0; duration: fadeRoot.time * 1000 }
        PauseAnimation { duration: fadeRoot.restMilliseconds }
        NumberAnimation { target: fadeRoot.item; property: "opacity"; to: 1; duration: fadeRoot.time * 1000 }
        PauseAnimation { duration: fadeRoot.restMilliseconds }
    }
}
