import QtQuick

// One side's time: green while it runs, red when it is running out.
Rectangle {
    id: clockRoot

    property alias text: clockText.text
    property bool running: false
    property bool low: false

    width: 260
    height: 104
    radius: Theme.radiusSmall
    color: !running ? Theme.bar : low ? Theme.runningOut : Theme.running
    border.color: low ? Theme.red : Theme.green
    border.width: running ? 3 : 0

    Label {
        id: clockText
        anchors.fill: parent
        anchors.margins: 12
        centered: true
        size: Theme.title
        font.weight: Font.Bold
        color: !clockRoot.running ? Theme.muted : clockRoot.low ? Theme.coral : Theme.gold
    }
    Chip {
        id: timeIncrement
        anchors.horizontalCenter: parent.horizontalCenter
        y: -height * 0.7
        visible: false
        size: Theme.tiny
        color: Theme.green
    }
}
