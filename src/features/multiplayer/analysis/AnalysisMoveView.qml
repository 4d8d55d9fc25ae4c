import QtQuick

// One move on the dial: larger in the middle, fainter towards the edges.
Tappable {
    id: moveRoot

    property string moveNumber
    property alias source: piece.source
    property string grade
    property real advantage: 0
    property string advantageText
    property bool locked: false
    property bool last: false
    readonly property real distance: parent ? Math.abs(y - parent.focusY) / height : 0
    readonly property bool scored: !locked && !last

    width: parent ? parent.width : 0
    height: 104
    pressedScale: 1
    opacity: Math.max(0.25, 1 - 0.28 * distance)
    scale: 1 - 0.06 * Math.min(1, distance)

    Label { x: 28; width: 76; height: parent.height; text: moveRoot.moveNumber; muted: true }
    Disc { x: 106; y: 14; width: 76; height: 76; color: Theme.muted; Art { id: piece; anchors.centerIn: parent; size: 64 } }
    Label { x: 200; width: 150; height: parent.height; text: moveRoot.text; size: Theme.body; bold: true }
    GradeBadge { x: 386; y: 24; visible: moveRoot.grade !== ""; grade: moveRoot.grade || "NORMAL" }
    Rectangle {
        x: 512
        y: 30
        width: parent.width - x - 28
        height: 44
        radius: 12
        // A locked move has no advantage to show: an empty bar would read as a missing one.
        visible: !moveRoot.last && !moveRoot.locked
        color: Theme.bar

        Rectangle {
            x: parent.width / 2 - (moveRoot.advantage < 0 ? width : 0)
            y: 4
            width: Math.min(1, Math.abs(moveRoot.advantage) / 10) * (parent.width / 2 - 4)
            height: parent.height - 8
            radius: 4
            visible: moveRoot.scored
            color: moveRoot.advantage < 0 ? Theme.coral : Theme.lime
        }
        Rectangle { anchors.centerIn: parent; width: 3; height: parent.height; visible: moveRoot.scored; color: Theme.faint }
        Label {
            x: parent.width / 2 + (moveRoot.advantage < 0 ? 14 : -14 - width)
            height: parent.height
            visible: moveRoot.scored
            text: moveRoot.advantageText
            size: Theme.small
            bold: true
        }
    }
    Caption {
        x: 512
        width: parent.width - x - 28
        height: parent.height
        visible: moveRoot.last || moveRoot.locked
        centered: true
        text: qsTranslate("MultiplayerTable", moveRoot.last ? "gameAnalysisLastMove" : "gameAnalysisLockedMove")
    }
}
