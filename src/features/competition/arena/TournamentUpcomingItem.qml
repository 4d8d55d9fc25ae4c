import QtQuick

Card {
    id: upcomingRoot
    property string title
    property bool notified: false
    property bool counting: true

    height: 160
    radius: Theme.radiusSmall

    Art { x: 24; anchors.verticalCenter: parent.verticalCenter; name: "Stopwatch"; size: 104 }
    Label { x: 148; y: 30; width: 400; text: upcomingRoot.title; bold: true }
    Line {
        x: 148
        y: 88
        Caption { text: qsTranslate("TournamentsTable", upcomingRoot.counting ? "startsIn" : "startingNow") }
        Label { id: countdown; visible: upcomingRoot.counting; size: Theme.small; bold: true; color: Theme.gold }
    }
    Button {
        id: notifyButton
        x: parent.width - width - 28
        anchors.verticalCenter: parent.verticalCenter
        width: 300
        visible: !upcomingRoot.notified
        compact: true
        kind: "secondary"
        icon: "notifications_none"
        text: qsTranslate("TournamentsTable", "getNotified")
    }
    Icon {
        id: notifiedMark
        x: parent.width - width - 40
        anchors.verticalCenter: parent.verticalCenter
        visible: upcomingRoot.notified
        name: "notifications_active"
        color: Theme.gold
    }
    Caption {
        id: notificationEnabled
        x: notifiedMark.x - width - 16
        anchors.verticalCenter: parent.verticalCenter
        opacity: 0
        color: Theme.text
        text: qsTranslate("TournamentsTable", "notificationEnabled")
    }
}
