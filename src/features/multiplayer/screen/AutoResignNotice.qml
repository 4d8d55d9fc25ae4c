import QtQuick

Chip {
    x: (parent.width - width) / 2
    visible: false
    size: Theme.body
    color: Theme.red
}
