import QtQuick

// A card, or a well when `sunken`, as tall as the stack of its children.
Card {
    id: panelRoot

    default property alias content: panelStack.data
    property alias spacing: panelStack.spacing
    property alias centered: panelStack.centered
    property real padding: Theme.margin
    property bool sunken: false

    height: panelStack.height + 2 * padding
    color: sunken ? Theme.well : Theme.card
    border.width: sunken ? 0 : 2

    Stack {
        id: panelStack
        x: panelRoot.padding
        y: panelRoot.padding
        width: parent.width - 2 * x
    }
}
