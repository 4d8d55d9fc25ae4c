import QtQuick

// A dimmed backdrop and a centred 960 x 2048 stage for free-form content. DialogView animates both.
Item {
    id: popupRoot

    default property alias content: dialogStage.data
    // Children that span the whole window in front of the stage, such as Particles.
    property alias front: dialogFront.data
    // Shows over a blurred copy of the screen.
    property bool blurred: false
    // Hides what lies behind it.
    property bool opaque: false
    // The backdrop covers the whole window, the banner's strip above the layer too.
    readonly property real reach: Theme.reach(parent)

    anchors.fill: parent
    visible: false

    Blocker { anchors.topMargin: -popupRoot.reach }
    Image { id: dialogBlur; anchors.fill: parent; anchors.topMargin: -popupRoot.reach; cache: false }
    Rectangle {
        id: dialogBackdrop
        anchors.fill: parent
        anchors.topMargin: -popupRoot.reach
        color: popupRoot.opaque ? Theme.backgroundBottom : Theme.dim
        opacity: 0.8
    }
    StripShade { backdrop: dialogBackdrop }
    Item { id: dialogStage; anchors.centerIn: parent; width: 960; height: 2048 }
    Item { id: dialogFront; anchors.fill: parent }
}
