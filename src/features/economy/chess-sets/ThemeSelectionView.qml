import QtQuick

Dialog {
    title: qsTranslate("ThemesTable", "themesTitle")
    spacing: 8

    IconButton { id: scrollUpButton; icon: "expand_less"; enabled: scrollRect.travelled > 0.1 }
    ScrollList {
        id: scrollRect
        readonly property real travelled: contentY / Math.max(1, contentHeight - height)

        width: parent.width
        height: 900
        padding: 0
        Cells { id: skinMenuItems; columns: 2 }
    }
    IconButton { id: scrollDownButton; icon: "expand_more"; enabled: scrollRect.travelled < 0.9 }
    Button { id: applyButton; text: qsTranslate("ThemesTable", "themesApply") }

    front: BusyOverlay { id: processing; text: qsTranslate("ThemesTable", "themesDownloading") }
}
