import QtQuick

// An icon over a caption, for a bar at the foot of a screen.
Tappable {
    id: barButtonRoot

    property string icon
    property string art
    property bool selected: false
    // False while something stands in the icon's place.
    property bool showsIcon: true
    property color color: selected ? Theme.gold : Theme.muted

    width: Theme.cellWidth(parent, 240)
    height: Theme.bottomBarHeight

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: barButtonRoot.selected
        width: 120
        height: 8
        radius: 4
        color: Theme.gold
    }
    Symbol {
        id: barIcon
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height / 2 - 64
        visible: barButtonRoot.showsIcon && (icon !== "" || art !== "")
        opacity: enabled ? 1 : 0.35
        size: 68
        icon: barButtonRoot.icon
        art: barButtonRoot.art
        color: barButtonRoot.color
    }
    // Every caption of a bar at one size: a long one takes a second line rather than shrinking below its
    // neighbours, and only a word too long for its button is made smaller.
    Caption {
        id: barCaption
        x: 8
        y: parent.height / 2 + 18
        width: parent.width - 16
        height: parent.height - y - 6
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        fontSizeMode: Text.Fit
        verticalAlignment: Text.AlignTop
        opacity: enabled ? 1 : 0.35
        centered: true
        text: barButtonRoot.text
        color: barButtonRoot.selected ? Theme.gold : Theme.muted
    }
}
