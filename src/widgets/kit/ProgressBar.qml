import QtQuick

// A bar that is filled from the left; `fill` runs from 0 to 1.
Item {
    id: progressRoot

    property real fill: 0
    property color color: Theme.green
    property color trackColor: Theme.bar
    property string text

    width: Theme.cellWidth(parent, 640)
    height: text ? 44 : 28

    Rectangle { anchors.fill: parent; radius: height / 2; color: progressRoot.trackColor }
    Rectangle {
        visible: progressRoot.fill > 0
        width: Math.max(height, parent.width * Math.min(1, progressRoot.fill))
        height: parent.height
        radius: height / 2
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(progressRoot.color, 1.15) }
            GradientStop { position: 1; color: Qt.darker(progressRoot.color, 1.12) }
        }
    }
    // The text lies over both the fill and the track, so it brings a ground of its own.
    Rectangle {
        anchors.centerIn: parent
        visible: progressRoot.text !== "" && progressRoot.fill > 0
        width: progressText.width + 28
        height: parent.height - 8
        radius: height / 2
        color: Theme.alpha(progressRoot.trackColor, 0.7)
    }
    Label { id: progressText; anchors.centerIn: parent; text: progressRoot.text; size: Theme.small; bold: true }
}
