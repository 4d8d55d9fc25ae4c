import QtQuick

// A red count, or a dot when it has no text, on the top right corner of its parent.
Disc {
    id: badgeRoot

    property string text

    x: parent.width - width + 2
    y: 2
    width: Math.max(height, badgeLabel.width + 20)
    height: text ? 40 : 26
    color: Theme.red

    // A dot lays out no text.
    Loader {
        id: badgeLabel
        anchors.centerIn: parent
        active: badgeRoot.text !== ""
        sourceComponent: Label { text: badgeRoot.text; size: Theme.tiny; bold: true }
    }
}
