import QtQuick

// Dims its parent and blocks input while something is under way.
Rectangle {
    property alias text: busyLabel.text
    property alias spinnerVisible: busySpinner.visible

    anchors.fill: parent
    visible: false
    color: Theme.alpha(Theme.dim, 0.6)

    Blocker {}
    Spinner { id: busySpinner; anchors.centerIn: parent; size: 120 }
    Label { id: busyLabel; y: parent.height / 2 + 96; width: parent.width; centered: true }
}
