import QtQuick

// The title of one section of a list of players.
Caption {
    height: 64
    visible: false
    centered: false
    bold: true
    leftPadding: 8
    verticalAlignment: Text.AlignBottom
    font.capitalization: Font.AllUppercase
    font.letterSpacing: 1.5
}
