import QtQuick

// A large picture in front of a halo, or of rays.
Item {
    id: showcaseRoot

    property alias name: showcaseArt.name
    property alias source: showcaseArt.source
    property real size: 300
    property bool rays: false

    width: size * 1.3
    height: width

    Rays {
        anchors.centerIn: parent
        name: showcaseRoot.rays ? "Rays" : "Halo"
        size: showcaseRoot.size * (showcaseRoot.rays ? 1.8 : 1.3)
        turning: showcaseRoot.rays
    }
    Art { id: showcaseArt; anchors.centerIn: parent; size: showcaseRoot.size }
}
