import QtQuick

// A choice between two arrows, with its neighbours dimmed on either side.
Well {
    id: optionsRoot
    property string caption
    property string text
    property string previous
    property string next
    property bool locked: false
    property bool previousLocked: false
    property bool nextLocked: false

    component Option: Label {
        id: optionRoot
        property bool locked
        y: 66
        width: 104
        height: 100
        centered: true
        bold: true
        color: Theme.faint
        Art { x: parent.width - 30; y: 4; name: "Lock"; size: optionRoot.size * 0.7; visible: optionRoot.locked }
    }

    height: 190

    Caption { y: 22; width: parent.width; centered: true; text: optionsRoot.caption }
    IconButton { id: decreaseButton; x: 24; y: 68; icon: "chevron_left"; filled: true; enabled: optionsRoot.previous !== "" }
    Option { x: 136; text: optionsRoot.previous; locked: optionsRoot.previousLocked }
    Option { x: (parent.width - width) / 2; width: 180; size: 76; color: Theme.text; text: optionsRoot.text; locked: optionsRoot.locked }
    Option { x: parent.width - 240; text: optionsRoot.next; locked: optionsRoot.nextLocked }
    IconButton { id: increaseButton; x: parent.width - 120; y: 68; icon: "chevron_right"; filled: true; enabled: optionsRoot.next !== "" }
}
