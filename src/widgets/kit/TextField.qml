import QtQuick

// One line of text input.
Well {
    id: fieldRoot

    property alias text: fieldInput.text
    property alias maximumLength: fieldInput.maximumLength
    property alias editing: fieldInput.focus
    property string placeholder
    property string icon
    property bool secret: false
    readonly property bool tappable: true

    signal edited()
    signal accepted()
    signal finished()

    height: 108
    radius: Theme.radiusSmall
    border.color: fieldInput.activeFocus ? Theme.gold : Theme.edge
    border.width: 2
    onVisibleChanged: if (!visible) editing = false
    onEditingChanged: if (editing) fieldInput.forceActiveFocus()

    Icon { x: 24; anchors.verticalCenter: parent.verticalCenter; name: fieldRoot.icon; size: 48; color: Theme.muted }
    Label {
        anchors.fill: fieldInput
        leftPadding: fieldInput.leftPadding
        visible: !fieldInput.displayText
        text: fieldRoot.placeholder
        color: Theme.faint
    }
    TextInput {
        id: fieldInput
        anchors.fill: parent
        anchors.rightMargin: 24
        anchors.leftMargin: fieldRoot.icon ? 84 : 24
        leftPadding: 4
        clip: true
        echoMode: fieldRoot.secret ? TextInput.Password : TextInput.Normal
        color: Theme.text
        selectionColor: Theme.blue
        selectByMouse: true
        font.family: Theme.font
        font.pixelSize: Theme.body
        font.weight: Font.Normal
        verticalAlignment: TextInput.AlignVCenter
        onTextEdited: fieldRoot.edited()
        onAccepted: fieldRoot.accepted()
        onEditingFinished: fieldRoot.finished()
    }
}
