import QtQuick

// A raised surface.
Rectangle {
    width: Theme.cellWidth(parent, 896)
    height: 180
    radius: Theme.radius
    color: Theme.card
    border.color: Theme.edge
    border.width: 2
}
