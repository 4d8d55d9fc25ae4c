import QtQuick

// One reward of a dialog. It is upright in a tall row and lies flat in a low one.
Well {
    id: slotRoot
    property string art
    property string text
    readonly property bool flat: height < 200

    height: parent ? parent.height : 240
    Art { visible: !slotRoot.flat; anchors.horizontalCenter: parent.horizontalCenter; y: 28; size: parent.height - 124; name: slotRoot.art }
    Heading { visible: !slotRoot.flat; x: 12; y: parent.height - 82; width: parent.width - 24; centered: true; text: slotRoot.text }
    Amount { visible: slotRoot.flat; anchors.centerIn: parent; size: Theme.heading; art: slotRoot.art; text: slotRoot.text }
}
