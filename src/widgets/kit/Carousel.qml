import QtQuick

// Pages side by side, each `pageWidth` by `pageHeight`, that snap to the middle; dots show the place.
Item {
    id: carouselRoot

    default property alias content: carouselPages.data
    property real pageWidth: 808
    property alias spacing: carouselPages.spacing
    // Lets other features add pages with Context::AddView(pagesName).
    property alias pagesName: carouselPages.objectName
    // The pages' own row, whose y is the carousel's.
    readonly property alias pageRow: carouselPages
    property real autoShowNextAfterSeconds: 0
    property bool dots: true
    property int currentIndex: 0
    readonly property real pageHeight: height - (dots ? 64 : 0)
    readonly property real stride: pageWidth + spacing
    readonly property int count: Math.round(carouselPages.width / stride)
    readonly property bool dragging: carouselDrag.drag.active

    function showNext() {
        if (!dragging && count > 0)
            currentIndex = (currentIndex + 1) % count
    }

    function step(pages) {
        currentIndex = Math.max(0, Math.min(count - 1, currentIndex + pages))
    }

    // Whether more of the page at that index than the edge that shows of a neighbour may be in sight: it is the page
    // in the middle, or one that a swipe or a turn moves in.
    function inSight(index) {
        return Math.abs(carouselDrag.place - carouselDrag.shift / stride - index) < 1
    }

    width: Theme.cellWidth(parent, parent ? parent.width : 0)
    height: 1180
    clip: true

    MouseArea {
        id: carouselDrag

        readonly property real swipeDistance: 70
        readonly property real shift: carouselHandle.x
        property real place: Math.max(0, Math.min(carouselRoot.count - 1, carouselRoot.currentIndex))

        function settle() {
            const pages = Math.abs(shift) < swipeDistance ? 0 : Math.max(1, Math.round(Math.abs(shift) / stride))
            carouselRoot.step(shift < 0 ? pages : -pages)
            carouselReturn.restart()
        }

        width: parent.width
        height: carouselRoot.pageHeight
        drag { target: carouselHandle; axis: Drag.XAxis; filterChildren: true }
        drag.onActiveChanged: drag.active ? carouselReturn.stop() : settle()
        onWheel: wheel => {
            if (!carouselGlide.running)
                carouselRoot.step(-Math.sign(wheel.angleDelta.x || wheel.angleDelta.y))
        }

        Behavior on place {
            enabled: carouselRoot.visible
            NumberAnimation { id: carouselGlide; duration: 280; easing.type: Easing.OutCubic }
        }

        Item {
            id: carouselHandle
            NumberAnimation on x { id: carouselReturn; running: false; to: 0; duration: 280; easing.type: Easing.OutCubic }
        }
        Row {
            id: carouselPages

            readonly property real cellWidth: carouselRoot.pageWidth

            x: (parent.width - cellWidth) / 2 - carouselDrag.place * carouselRoot.stride + carouselDrag.shift
            height: parent.height
            spacing: 24
        }
    }
    PageDots {
        id: carouselDots
        anchors.horizontalCenter: parent.horizontalCenter
        y: carouselRoot.pageHeight + 32
        count: carouselRoot.dots ? carouselRoot.count : 0
        currentIndex: Math.round(carouselDrag.place)
        onPicked: index => carouselRoot.currentIndex = index
    }
}
