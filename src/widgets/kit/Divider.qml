import QtQuick

// A hairline between rows.
Rectangle {
    width: Theme.cellWidth(parent, parent ? parent.width : 0)
    height: 2
    color: Theme.edge
}
