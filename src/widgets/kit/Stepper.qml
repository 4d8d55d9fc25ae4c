import QtQuick

// A caption and a value between `minusButton` and `plusButton`.
Well {
    id: stepperRoot

    property string caption
    property string text
    property string art

    height: 196
    color: Theme.alpha(Theme.well, 0.7)

    IconButton { id: minusButton; x: 28; y: (parent.height - height) / 2; width: 104; icon: "remove"; filled: true }
    IconButton { id: plusButton; x: parent.width - 132; y: minusButton.y; width: 104; icon: "add"; filled: true }
    Stack {
        anchors.centerIn: parent
        width: parent.width - 280
        spacing: 8

        Caption { text: stepperRoot.caption; visible: text !== "" }
        Amount {
            art: stepperRoot.art
            text: stepperRoot.text
            size: Theme.title
            scale: Math.min(1, parent.width / Math.max(1, width))
        }
    }
}
