import QtQuick

// Only the notices: the loader's picture shows through.
Item {
    anchors.fill: parent
    z: 2

    Stack {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 470
        width: 896
        spacing: 12
        // Hidden, it takes a face that the loader's picture sets up anyway: its own is set up when a start is slow.
        Heading { id: wifiWarningText; visible: false; size: visible ? Theme.heading : Theme.small; color: Theme.gold }
        // Empty until the network is missing; meanwhile it takes a face that the loader sets up anyway.
        Label { id: userMessageText; muted: true; size: text ? Theme.body : Theme.small }
    }
}
