import QtQuick

// A curtain over a game screen, which keeps all input from what lies behind it.
Rectangle {
    anchors.fill: parent
    visible: false
    color: "black"

    Blocker {}
}
