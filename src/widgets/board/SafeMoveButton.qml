import QtQuick

BarButton {
    id: safeMoveRoot

    property bool on: false
    property int count: 0

    icon: "verified_user"
    // None left: nothing to switch on, and nothing on sale here.
    color: on ? Theme.safeMove : count > 0 ? Theme.text : Theme.faint
    text: on ? qsTranslate("ComputerTable", "aidUndoOn") : qsTranslate("ComputerTable", "aidUndoOff")

    Chip {
        id: safeMoveCount
        x: parent.width / 2 + 22
        y: 16
        opacity: enabled && safeMoveRoot.count > 0 ? 1 : 0.5
        text: safeMoveRoot.count
        size: Theme.tiny
        color: Theme.raised
    }
}
