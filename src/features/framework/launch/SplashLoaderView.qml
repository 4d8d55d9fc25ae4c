import QtQuick

Page {
    z: 1
    visible: true
    // Once the screen behind shows through, taps are meant for that.
    enabled: opacity === 1

    Showcase { id: emblem; anchors.horizontalCenter: parent.horizontalCenter; y: parent.height * 0.36 - height / 2; name: "Logo"; size: 440; rays: true }
    Stack {
        anchors.top: emblem.bottom
        spacing: 0
        Heading { text: "QUORVEX"; size: Theme.hero; font.letterSpacing: 6 }
        Heading { text: "CHESS"; size: Theme.title; color: Theme.gold; font.letterSpacing: 28 }
    }
    Stack {
        x: 160
        y: parent.height - 300
        width: parent.width - 2 * x
        ProgressBar { id: loadingSlider; color: Theme.gold; trackColor: Theme.edge }
        Label { id: loadingPercentageTxt; bold: true }
    }
    // Made while it shows: only a launch without a network shows it.
    Loader {
        id: waitinngForInternet
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 420
        visible: false
        active: visible
        sourceComponent: Chip { icon: "wifi_off"; size: Theme.body; text: qsTranslate("StartingScreen", "waitingForInternet") }
    }
    Label {
        id: serverUnreachableTxt
        x: 120
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 340
        width: parent.width - 2 * x
        visible: false
        // Empty, it takes a face that the loader sets up anyway: its own is set up when the sign-in fails.
        size: text ? Theme.body : Theme.small
        centered: true
        wrap: true
        muted: true
    }
    Caption { id: versionTxt; y: parent.height - 96; width: parent.width; centered: true; color: Theme.faint }
}
