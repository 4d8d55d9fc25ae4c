import QtQuick

// A search field that is submitted by Return, or by the button that appears while the player types, which the code
// takes as a tap of its own.
TextField {
    id: searchRoot

    // The button also submits an empty text, where that lists everything again.
    property bool submitsEmpty: false

    icon: "search"

    IconButton {
        id: submitSearchBtn
        x: parent.width - width - 6
        y: 6
        visible: searchRoot.editing && (searchRoot.text !== "" || searchRoot.submitsEmpty)
        icon: "arrow_forward"
        color: Theme.gold
    }
}
