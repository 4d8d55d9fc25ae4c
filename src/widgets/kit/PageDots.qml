import QtQuick

// Shows which of `count` pages is the current one.
Row {
    id: dotsRoot

    property int count: 0
    property int currentIndex: 0

    signal picked(int index)

    spacing: 16

    Repeater {
        model: dotsRoot.count > 1 ? dotsRoot.count : 0

        Disc {
            required property int index

            objectName: "pageDot" + index
            width: index === dotsRoot.currentIndex ? 52 : 18
            height: 18
            color: index === dotsRoot.currentIndex ? Theme.gold : Theme.dot

            MouseArea {
                anchors { fill: parent; margins: -8; topMargin: -24; bottomMargin: -24 }
                // The carousel's code plays the click (Carousel.cpp).
                onClicked: dotsRoot.picked(parent.index)
            }
        }
    }
}
