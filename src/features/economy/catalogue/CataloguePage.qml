import QtQuick

// A scrolling column between the top bar and the bottom bar.
Page {
    default property alias sections: scrollRect.content

    ScrollList {
        id: scrollRect
        y: Theme.titleBarHeight
        width: parent.width
        height: parent.height - y - Theme.bottomBarHeight
    }
}
