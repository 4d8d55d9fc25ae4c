import QtQuick

// One glyph of the icon font, by its name. Every icon is laid out at one size and scaled to its own, so that the
// whole game needs a single face of the icon font rather than one for each size.
Text {
    id: iconRoot

    property string name
    property int size: 56

    width: size
    height: size
    text: name
    color: Theme.text
    textFormat: Text.PlainText
    font.family: Theme.iconFont
    font.pixelSize: Theme.iconSize
    font.weight: Font.Normal
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    transform: Scale {
        origin.x: iconRoot.width / 2
        origin.y: iconRoot.height / 2
        xScale: iconRoot.size / Theme.iconSize
        yScale: xScale
    }
}
