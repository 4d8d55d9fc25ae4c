import QtQuick

Tappable {
    id: tileRoot
    // The photo's path; empty for a folder.
    property string photo

    width: Theme.cellWidth(parent, 288)
    height: width + 44

    Card { anchors.fill: parent; radius: Theme.radiusSmall }
    Icon {
        anchors.centerIn: thumbnail
        name: tileRoot.photo ? "image" : "folder"
        size: 150
        color: tileRoot.photo ? Theme.faint : Theme.gold
    }
    Image {
        id: thumbnail
        x: 16
        y: 16
        width: parent.width - 32
        height: width
        asynchronous: true
        autoTransform: true
        fillMode: Image.PreserveAspectCrop
        sourceSize: Qt.size(256, 256)
        source: tileRoot.photo ? "file://" + tileRoot.photo.split("/").map(encodeURIComponent).join("/") : ""
    }
    Label { x: 16; y: parent.height - 56; width: thumbnail.width; height: 48; size: Theme.tiny; centered: true; text: tileRoot.text }
}
