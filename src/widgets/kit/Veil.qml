import QtQuick

// The dark sheet that a screen emerges from.
Rectangle {
    anchors.fill: parent
    visible: false
    color: Theme.shadow

    Blocker {}
}
