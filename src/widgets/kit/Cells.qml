import QtQuick

// Shares its width equally between its visible children, or between `columns` of them on each row.
Grid {
    property bool centered: true
    readonly property real cellWidth: (width - spacing * (columns - 1)) / columns

    width: Theme.cellWidth(parent, parent ? parent.width : 0)
    columns: Math.max(1, visibleChildren.length)
    spacing: Theme.gap
    verticalItemAlignment: Grid.AlignVCenter
}
