import QtQuick

// A curtain over a game screen, which keeps all input from what lies behind it.
Rectangle {
    id: modalBlocker

    anchors.fill: parent
    // It reaches over the strip of the banner advertisement, and dims the banner too.
    anchors.topMargin: -Theme.reach(parent)
    visible: false
    color: Theme.shadow

    Blocker {}
    StripShade { backdrop: modalBlocker }
}
