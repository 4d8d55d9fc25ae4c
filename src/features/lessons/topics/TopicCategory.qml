import QtQuick

Stack {
    centered: false
    spacing: 16

    Label { id: sectionTitle; leftPadding: 8; size: 40; bold: true }
    Cells { id: tileContainer; columns: 2 }
}
