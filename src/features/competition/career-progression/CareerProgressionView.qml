import QtQuick

// The way to the next league, after a rated win.
Popup {
    id: careerRoot
    blurred: true
    front: Particles { id: particles }

    // Made at its first showing, and named by its file so that its types are read then too: every arrival in the
    // lobby passes through the dialog, and only a rated win shows it.
    Loader {
        id: careerParts
        anchors.fill: parent
        active: false
        source: "CareerProgressionParts.qml"
    }
}
