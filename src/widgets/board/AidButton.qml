import QtQuick

// A button of a game screen's bar, which can show that its answer is on the way.
BarButton {
    id: aidRoot

    property bool thinking: false

    color: Theme.text

    Spinner {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height / 2 - 30 - size / 2
        visible: aidRoot.thinking
        size: 104
        thickness: 8
        color: Theme.gold
    }
}
