import QtQuick

// The track that holds two or more Tab buttons.
Well {
    default property alias content: tabCells.data

    width: Theme.cellWidth(parent, 896)
    height: 104
    color: Theme.bar

    Cells { id: tabCells; x: 8; y: 8; width: parent.width - 16; spacing: 0 }
}
