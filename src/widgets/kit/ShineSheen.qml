import QtQuick

// A streak of light that sweeps across its parent: again and again when `playOnStart`, else when C++ asks.
Item {
    id: sheenRoot

    property bool playOnStart: true
    property real displacementDuration: 0.7
    property real randomDelayMin: 1.5
    property real randomDelayMax: 3
    property real progress: 0

    anchors.fill: parent
    anchors.margins: 4
    clip: true

    Rectangle {
        visible: sheenRoot.progress > 0
        x: sheenRoot.progress * (parent.width - width)
        y: -parent.height * 0.1
        width: Math.min(110, parent.width / 3)
        height: parent.height * 1.2
        rotation: 14
        // Fades at both ends, where a rectangular clip would show past rounded corners.
        opacity: Math.sin(Math.PI * sheenRoot.progress)
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.alpha(Theme.white, 0) }
            GradientStop { position: 0.5; color: Theme.alpha(Theme.white, 0.44) }
            GradientStop { position: 1; color: Theme.alpha(Theme.white, 0) }
        }
    }
}
