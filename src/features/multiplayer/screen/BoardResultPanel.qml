import QtQuick

// How the game ended, under its last position. A tap leads back to the results.
ListRow {
    property string result
    property string reason

    width: parent.width
    visible: false
    icon: "flag"
    text: result
    detail: reason
    chevron: true
}
