import QtQuick
import Quorvex

// A picture that is loaded when it is first shown, and drawn at the size that it has in the window.
Item {
    id: artRoot

    property string name
    property url source: name ? "image://art/" + name : ""
    property real size: 96
    property int fillMode: Image.PreserveAspectFit
    property bool wasShown: false
    // Stepped, so that dragging the window's edge does not redraw every picture on every frame.
    readonly property real density: Math.ceil(8 * Math.min(Window.width / 960, Window.height / 2048)) / 8

    width: size
    height: size
    onVisibleChanged: wasShown = wasShown || artPicture.status === Image.Ready

    ArtImage {
        id: artPicture
        anchors.fill: parent
        fillMode: artRoot.fillMode
        sourceSize: Qt.size(Math.ceil(width * artRoot.density), Math.ceil(height * artRoot.density))
        source: (artRoot.visible || artRoot.wasShown) && artRoot.density > 0 && width > 0 ? artRoot.source : ""
    }
}
