import QtQuick

// A row whose children keep their own width and are centred vertically.
Grid {
    rows: 1
    spacing: 12
    verticalItemAlignment: Grid.AlignVCenter
}
