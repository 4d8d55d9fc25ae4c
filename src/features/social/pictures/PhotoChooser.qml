import QtQuick

Page {
    title: qsTranslate("PhotoTable", "choosePhoto")

    Well {
        id: folderBar
        x: Theme.margin
        width: parent.width - 2 * x
        height: 116

        IconButton { id: upButton; x: 10; y: 10; icon: "arrow_upward"; size: 52; filled: true }
        Label { id: folderLabel; x: 128; width: parent.width - x - 24; height: parent.height; size: Theme.small; muted: true; elide: Text.ElideLeft }
    }
    ScrollList {
        id: tiles
        readonly property bool nearEnd: contentY > contentHeight - 1.5 * height

        y: folderBar.height + 12
        width: parent.width
        height: parent.height - y
        columns: 3
        emptyIcon: "photo_library"
        emptyText: qsTranslate("PhotoTable", "noPhotos")
    }
}
