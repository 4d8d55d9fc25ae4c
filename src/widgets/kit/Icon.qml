import QtQuick

// One glyph of the icon font, by its name.
Text {
    property string name
    property int size: 56

    width: size
    height: size
    text: name
    color: Theme.text
    textFormat: Text.PlainText
    font.family: Theme.iconFont
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
