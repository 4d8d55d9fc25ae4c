import QtQuick

Chip {
    x: (parent.width - width) / 2
    visible: false
    size: 34
    color: Theme.red
}
