import QtQuick

BoardCell {
    property alias source: pieceArt.source

    Art { id: pieceArt; anchors.fill: parent }
}
