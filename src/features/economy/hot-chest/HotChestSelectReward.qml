import QtQuick

// One of the hot chest's three rewards; `text` is its value.
Tappable {
    id: optionRoot
    property string art
    property string caption
    property color tint

    width: Theme.cellWidth(parent, 240)
    height: 400
    HeroCard { anchors.fill: parent; radius: Theme.radius; tint: optionRoot.tint }
    Stack {
        x: 12
        y: 24
        width: parent.width - 24
        spacing: 12
        Showcase { name: optionRoot.art; size: 160 }
        Heading { text: optionRoot.text; size: Theme.heading; height: 70 }
        Caption { text: optionRoot.caption }
    }
    ShineSheen { id: optionSheen; playOnStart: false }
}
