import QtQuick
import Quorvex

// Shares its width equally between the children that it shows, or between `columns` of them on each row.
CellGrid {
    property bool centered: true
    // Until the grid first counts its children, `columns` is Grid's own -1.
    readonly property real cellWidth: (width - spacing * (Math.max(1, columns) - 1)) / Math.max(1, columns)

    width: Theme.cellWidth(parent, parent ? parent.width : 0)
    spacing: Theme.gap
    verticalItemAlignment: Grid.AlignVCenter
}
