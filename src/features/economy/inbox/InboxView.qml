import QtQuick

Page {
    title: qsTranslate("InboxTable", "title")

    Caption { id: sectionHeader; x: Theme.margin; height: 64; text: qsTranslate("InboxTable", "sectionHeader") }
    ScrollList {
        id: inboxList
        y: sectionHeader.height
        width: parent.width
        height: parent.height - y
        emptyText: qsTranslate("InboxTable", "empty")
    }

    overlay: BusyOverlay { id: processing }
}
