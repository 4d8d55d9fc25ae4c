import QtQuick

// One prize, drawn at the top of the wheel and turned into place about its centre.
Item {
    id: piece
    property string art
    property string text
    property string hours
    property color color: Theme.text
    readonly property int count: parent ? parent.pieceCount : 8

    anchors.fill: parent

    Item {
        anchors.fill: parent
        visible: !!piece.parent && !piece.parent.painted
        rotation: 180 / piece.count
        Rectangle { x: parent.width / 2 - 3; y: 50; width: 6; height: parent.height / 2 - y; color: Theme.gold }
    }
    Stack {
        x: (parent.width - width) / 2
        y: 106
        width: 190
        spacing: 4
        transformOrigin: Item.Top
        scale: Math.min(1, 8 / piece.count)

        Heading { id: pieceLabel; text: piece.text; color: piece.color; style: Text.Outline; styleColor: Theme.alpha(Theme.shadow, 0.38) }
        Art { name: piece.art; size: 100 }
        Chip { visible: text !== ""; text: piece.hours; size: Theme.tiny }
    }
}
