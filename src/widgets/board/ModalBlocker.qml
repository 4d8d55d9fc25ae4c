import QtQuick

// A curtain over a game screen, which keeps all input from what lies behind it.
Rectangle {
    anchors.fill: parent
    // It also dims the banner advertisement over the screen.
    anchors.topMargin: -Theme.reach(parent)
    visible: false
    color: Theme.shadow

    Blocker {}
}
