import QtQuick

// A sunken surface.
Rectangle {
    width: Theme.cellWidth(parent, 640)
    height: 180
    radius: Theme.radius
    color: Theme.well
}
