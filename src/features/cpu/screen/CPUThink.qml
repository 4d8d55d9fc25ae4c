import QtQuick

// Dots that appear one by one and vanish together, while the computer thinks.
Line {
    id: thinkRoot

    property real shown: 0

    visible: false
    spacing: 10

    Repeater {
        model: 3

        Disc {
            required property int index

            width: 16
            height: 16
            color: thinkRoot.shown >= index + 1 ? Theme.gold : Theme.edge
        }
    }
    NumberAnimation on shown { from: 0; to: 4; duration: 1000; loops: Animation.Infinite; running: thinkRoot.visible }
}
