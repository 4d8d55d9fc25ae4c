import QtQuick
import Quorvex

// Shares its width equally between the children that it shows, or between `columns` of them on each row.
CellGrid {
    property bool centered: true
    readonly property real cellWidth: (width - spacing * (columns - 1)) / columns

    width: Theme.cellWidth(parent, parent ? parent.width : 0)
    spacing: Theme.gap
    verticalItemAlignment: Grid.AlignVCenter
}
