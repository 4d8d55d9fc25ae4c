import QtQuick

// Makes `item` blink for as long as it is shown.
SequentialAnimation {
    id: blinkRoot

    required property Item item

    running: item.visible && !Theme.idle
    loops: Animation.Infinite
    alwaysRunToEnd: true

    NumberAnimation { target: blinkRoot.item; property: "opacity"; from: 1; to: 0.25; duration: 200 }
    NumberAnimation { target: blinkRoot.item; property: "opacity"; to: 1; duration: 200 }
}
