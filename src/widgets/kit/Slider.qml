import QtQuick

// A knob on a track; `value` runs from 0 to 1.
Item {
    id: sliderRoot

    property real value: 0
    property color color: Theme.gold
    readonly property bool tappable: true
    readonly property bool pressed: sliderArea.pressed

    signal moved()
    signal released()

    width: Theme.cellWidth(parent, 640)
    height: Theme.touch
    opacity: enabled ? 1 : 0.4

    ProgressBar {
        id: sliderTrack
        anchors.centerIn: parent
        width: parent.width - sliderKnob.width
        height: 16
        fill: sliderRoot.value
        color: sliderRoot.color
        trackColor: Theme.raised
    }
    Disc {
        id: sliderKnob
        x: sliderRoot.value * sliderTrack.width
        anchors.verticalCenter: parent.verticalCenter
        width: 52
        height: 52
        scale: sliderRoot.pressed ? 1.2 : 1
        color: Theme.text
    }
    MouseArea {
        id: sliderArea

        function follow(pointerX) {
            sliderRoot.value = Math.max(0, Math.min(1, (pointerX - sliderTrack.x) / sliderTrack.width))
            sliderRoot.moved()
        }

        anchors.fill: parent
        preventStealing: true
        onPressed: mouse => follow(mouse.x)
        onPositionChanged: mouse => follow(mouse.x)
        onReleased: sliderRoot.released()
    }
}
