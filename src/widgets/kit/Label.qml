import QtQuick

// Text that shrinks, then elides, to fit its width. It is literal unless `rich`.
Text {
    property bool rich: false
    property int size: Theme.body
    property bool bold: false
    property bool muted: false
    property bool wrap: false
    property bool centered: !!parent && parent.centered === true

    width: Theme.cellWidth(parent, undefined)
    color: muted ? Theme.mutedText : Theme.text
    linkColor: Theme.gem
    textFormat: rich ? Text.RichText : Text.PlainText
    font.family: Theme.font
    font.pixelSize: size
    font.weight: bold ? (size >= Theme.heading ? Font.ExtraBold : Font.DemiBold) : Font.Medium
    fontSizeMode: wrap ? Text.FixedSize : Text.HorizontalFit
    minimumPixelSize: size * 0.65
    wrapMode: wrap ? Text.Wrap : Text.NoWrap
    elide: wrap ? Text.ElideNone : Text.ElideRight
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
}
