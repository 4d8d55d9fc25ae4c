import QtQuick

Page {
    title: qsTranslate("LessonsTable", "lessonsTitle")
    overlay: BusyOverlay { id: processing }

    Caption { x: Theme.margin; y: -20; width: parent.width - 2 * x; centered: true; text: qsTranslate("LessonsTable", "lessonsSubtitle") }
    ScrollList {
        id: lessonTiles
        y: 40
        width: parent.width
        height: parent.height - y
        columns: 2
        spacing: Theme.gap
        emptyIcon: "school"
        emptyText: qsTranslate("LessonsTable", "lessonsEmpty")
    }
}
