import QtQuick

BarButton {
    id: safeMoveRoot

    property bool on: false
    property int count: 0

    icon: "verified_user"
    color: on ? Theme.safeMove : Theme.text
    text: on ? qsTranslate("ComputerTable", "aidUndoOn") : qsTranslate("ComputerTable", "aidUndoOff")

    Chip {
        id: safeMoveCount
        x: parent.width / 2 + 22
        y: 16
        opacity: enabled ? 1 : 0.5
        text: safeMoveRoot.count > 0 ? safeMoveRoot.count : "+"
        size: Theme.tiny
        color: safeMoveRoot.count > 0 ? Theme.raised : Theme.green
    }
}
