import QtQuick

// Swallows all pointer input that reaches it.
MouseArea {
    anchors.fill: parent
    // Qt.AllButtons by its value: naming the first of Qt's own enumerations sets up the whole list of them, more
    // than a millisecond at every launch, and no layout names another. A plain number is refused for a flag.
    readonly property int allButtons: 0x7ffffff
    acceptedButtons: allButtons
    onWheel: wheel => wheel.accepted = true
}
