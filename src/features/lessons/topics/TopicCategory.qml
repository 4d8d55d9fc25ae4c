import QtQuick

Stack {
    centered: false
    spacing: 16

    Label { id: sectionTitle; leftPadding: 8; size: Theme.body; bold: true }
    Cells { id: tileContainer; columns: 2 }
}
