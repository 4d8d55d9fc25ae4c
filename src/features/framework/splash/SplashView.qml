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
        Heading { id: wifiWarningText; visible: false; color: Theme.gold }
        Label { id: userMessageText; muted: true }
    }
}
