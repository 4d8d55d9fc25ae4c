import QtQuick

// A caption over a large value (`text`), with an optional note or picture under it.
Well {
    id: tileRoot

    property string caption
    property string text
    property string note
    property string art
    property color valueColor: Theme.text
    property color noteColor: Theme.lime

    height: note || art ? 264 : 200

    Stack {
        x: 16
        y: 34
        width: parent.width - 32
        spacing: 10

        Caption { text: tileRoot.caption }
        Heading { text: tileRoot.text; size: Theme.title; height: 84; color: tileRoot.valueColor }
        Amount { text: tileRoot.note; art: tileRoot.art; color: tileRoot.noteColor }
    }
}
