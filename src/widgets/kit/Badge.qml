import QtQuick

// A red count, or a dot when it has no text, on the top right corner of its parent.
Disc {
    property alias text: badgeLabel.text

    x: parent.width - width + 2
    y: 2
    width: Math.max(height, badgeLabel.width + 20)
    height: text ? 40 : 26
    color: Theme.red

    Label { id: badgeLabel; anchors.centerIn: parent; size: Theme.tiny; bold: true }
}
