import QtQuick

// A column whose labels, buttons and cards take its full width. Narrower children are centred.
Column {
    id: stack

    property bool centered: true
    readonly property real cellWidth: width - leftPadding - rightPadding

    width: Theme.cellWidth(parent, parent ? parent.width : 0)
    spacing: Theme.gap

    Component.onCompleted: {
        for (let i = 0; centered && i < children.length; ++i) {
            const child = children[i]
            child.x = Qt.binding(() => child.parent ? (child.parent.width - child.width) / 2 : 0)
        }
    }
}
