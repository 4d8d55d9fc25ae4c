import QtQuick

// A full-screen ad for one of the game's own features.
Rectangle {
    id: houseAd

    property string headline
    property string message
    property string art
    property string tintName: "blue"
    property bool rewarded: false
    property real progress: 0
    property int secondsLeft: 1
    readonly property bool over: secondsLeft === 0

    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme[houseAd.tintName] }
        GradientStop { position: 1; color: Theme.bar }
    }

    Blocker {}
    Chip { x: Theme.margin; y: 64; text: qsTranslate("AdsTable", "houseAdMark"); color: Theme.alpha(Theme.bar, 0.5) }
    Item {
        anchors { right: parent.right; top: parent.top; margins: Theme.margin + 8 }
        width: Theme.touch
        height: width

        RadialFill {
            anchors.centerIn: parent
            visible: !houseAd.over
            size: 84
            thickness: 8
            fill: 1 - houseAd.progress
            color: Theme.text
            trackColor: Theme.alpha(Theme.bar, 0.4)
        }
        Label { anchors.centerIn: parent; visible: !houseAd.over; text: houseAd.secondsLeft; bold: true }
        IconButton {
            id: closeAdButton
            visible: houseAd.over
            icon: "close"
            filled: true
            fillColor: Theme.text
            color: Theme.bar
        }
    }

    Stack {
        anchors { centerIn: parent; verticalCenterOffset: -100 }
        width: 800
        spacing: 32

        Showcase { name: houseAd.art; size: 420; rays: true; scale: 0.9 + 0.1 * houseAd.progress }
        Gap { height: 72 }
        Heading { text: houseAd.headline; size: Theme.hero }
        Paragraph { text: houseAd.message; size: Theme.heading; color: Theme.text; opacity: 0.85 }
        Gap {}
        Line {
            Art { name: "Logo"; size: 96 }
            Label { text: qsTranslate("AdsTable", "houseAdBrand"); bold: true; color: Theme.gold }
        }
    }

    Stack {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: -300 }
        visible: houseAd.rewarded
        width: 704
        spacing: 24

        Label {
            text: qsTranslate("AdsTable", houseAd.over ? "houseAdRewardEarned" : "houseAdKeepWatching")
            color: houseAd.over ? Theme.lime : Theme.text
            bold: true
        }
        ProgressBar { fill: houseAd.progress; trackColor: Theme.raised }
        TextButton { id: skipAdButton; visible: !houseAd.over; text: qsTranslate("AdsTable", "houseAdSkip") }
    }
}
