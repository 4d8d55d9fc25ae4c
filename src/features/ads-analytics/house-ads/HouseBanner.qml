import QtQuick

// The banner ad at the top of the screen.
HeroCard {
    id: houseBanner

    property string headline
    property string message
    property string art
    property string tintName: "blue"
    // What the game leaves free for it at the top of the window.
    readonly property real strip: height + 2 * y

    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    y: 16
    width: 640
    height: 100
    radius: Theme.radiusSmall
    tint: Theme[tintName]

    Art { x: 16; anchors.verticalCenter: parent.verticalCenter; name: houseBanner.art; size: 76 }
    Label { x: 108; y: 12; width: 440; text: houseBanner.headline; size: Theme.small; bold: true }
    Label { x: 108; y: 54; width: 512; text: houseBanner.message; size: Theme.tiny; opacity: 0.8 }
    Label {
        anchors { right: parent.right; top: parent.top; rightMargin: 20; topMargin: 12 }
        text: qsTranslate("AdsTable", "houseAdMark")
        size: Theme.tiny
        muted: true
    }
}
