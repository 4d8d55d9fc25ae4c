import QtQuick

// The banner advertisement's layer lies in front of the screens and their bars: a backdrop of theirs that reaches over
// the banner's strip lays this copy of itself over the banner, so that the banner dims with the rest of the window.
Rectangle {
    // The backdrop that it copies, in a layer below the banner's.
    required property Item backdrop

    objectName: "stripShade"
    parent: Theme.bannerLayerOver(backdrop)
    z: 1
    width: parent ? parent.width : 0
    height: parent ? Theme.reach(backdrop) - parent.above : 0
    visible: backdrop.visible && height > 0
    color: backdrop.color
    opacity: backdrop.opacity
}
