import QtQuick

Dialog {
    id: pickerRoot

    property color squareColor

    component Choice: Tappable {
        property alias source: choiceArt.source
        property alias color: choiceSquare.color

        width: Theme.cellWidth(parent, 160)
        height: width

        Rectangle { id: choiceSquare; anchors.fill: parent; radius: Theme.radiusSmall }
        Art { id: choiceArt; anchors.fill: parent; anchors.margins: 10 }
    }

    title: qsTranslate("ComputerTable", "promotionTitle")
    subtitle: qsTranslate("ComputerTable", "promotionSubtitle")
    closable: false
    padding: 48

    Cells {
        Choice { id: queenButton; color: pickerRoot.squareColor }
        Choice { id: rookButton; color: pickerRoot.squareColor }
        Choice { id: bishopButton; color: pickerRoot.squareColor }
        Choice { id: knightButton; color: pickerRoot.squareColor }
    }
}
