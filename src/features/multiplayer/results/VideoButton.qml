import QtQuick

// Plays a rewarded video, and explains above itself when it cannot.
Button {
    video: true

    Tooltip {
        id: videoTooltip
        x: parent.width > width ? (parent.width - width) / 2 : parent.width - width
        y: -height - 24
        pointerX: parent.width / 2 - x
        disableObjAfterSeconds: 5
    }
}
