import QtQuick

// A vertical list, or a grid of `columns`, of its children and of the rows that C++ adds.
Flickable {
    id: listRoot

    default property alias content: listRows.data
    property alias columns: listRows.columns
    property alias spacing: listRows.spacing
    property real padding: Theme.margin
    property bool empty: false
    property string emptyText
    property string emptyIcon: "inbox"

    // 0 is the top and 1 the end.
    function scrollTo(fraction) {
        listRows.forceLayout()
        cancelFlick()
        contentY = fraction * Math.max(0, contentHeight - height)
    }

    function centreOn(rowIndex) {
        listRows.forceLayout()
        const row = listRows.children[rowIndex]
        const wanted = listRows.y + row.y + (row.height - height) / 2
        scrollTo(Math.max(0, Math.min(1, wanted / Math.max(1, contentHeight - height))))
    }

    clip: true
    contentHeight: listRows.height + 2 * listRows.y
    flickableDirection: Flickable.VerticalFlick
    maximumFlickVelocity: 6000
    flickDeceleration: 3000

    Cells {
        id: listRows
        x: listRoot.padding
        y: listRoot.padding / 2
        width: listRoot.width - 2 * x
        columns: 1
        spacing: 16
        centered: false
    }
    Loader {
        x: (listRoot.width - width) / 2
        y: Math.max(listRows.height + 48, (listRoot.height - height) * 0.4)
        active: listRoot.empty && listRoot.emptyText !== ""
        sourceComponent: EmptyState { icon: listRoot.emptyIcon; text: listRoot.emptyText }
    }
    Rectangle {
        visible: listRoot.moving && listRoot.visibleArea.heightRatio < 1
        x: listRoot.width - 14
        y: listRoot.contentY + listRoot.visibleArea.yPosition * listRoot.height
        width: 6
        height: listRoot.visibleArea.heightRatio * listRoot.height
        radius: 3
        color: Theme.faint
    }
}
