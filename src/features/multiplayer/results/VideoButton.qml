import QtQuick

// Plays a rewarded video, and explains above itself when it cannot, or over `tipPlace`, which makes way for the
// tooltip while `explaining`.
Button {
    id: videoRoot

    property Item tipPlace: null
    readonly property bool explaining: videoTooltip.visible

    video: true

    Tooltip {
        id: videoTooltip
        x: parent.width > width ? (parent.width - width) / 2 : parent.width - width
        y: -height - 24
        pointerX: parent.width / 2 - x
        disableObjAfterSeconds: 5
        fitted: videoRoot.tipPlace !== null

        onVisibleChanged: {
            if (!visible || !videoRoot.tipPlace) return
            const corner = parent.mapFromItem(videoRoot.tipPlace, 0, 0)
            x = corner.x
            y = corner.y
            width = videoRoot.tipPlace.width
            height = videoRoot.tipPlace.height
        }
    }
}
