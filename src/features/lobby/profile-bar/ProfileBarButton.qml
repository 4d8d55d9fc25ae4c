import QtQuick

// A sunken button of the profile bar: a picture over a caption and a countdown.
Tappable {
    id: wellRoot
    property string art
    property bool locked: false

    width: 184
    height: 140

    Well { anchors.fill: parent; radius: Theme.radiusSmall }
    Art { anchors.horizontalCenter: parent.horizontalCenter; y: 8; size: 62; name: wellRoot.art; opacity: wellRoot.locked ? 0.4 : 1 }
    Label { x: 8; y: 70; width: parent.width - 16; centered: true; size: Theme.tiny; bold: true; text: wellRoot.text }
    Label { id: timer; y: 98; width: parent.width; height: 34; centered: true; size: Theme.tiny; rich: true; color: Theme.muted }
}
