import QtQuick

// Slowly turning rays of light behind a reward.
Art {
    id: raysRoot

    property bool turning: true

    name: "Rays"
    size: 720

    NumberAnimation on rotation {
        from: 0
        to: 360
        duration: 24000
        loops: Animation.Infinite
        running: raysRoot.visible && raysRoot.turning && !Theme.idle
    }
}
