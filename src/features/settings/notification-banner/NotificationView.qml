import QtQuick

Item {
    anchors.fill: parent

    Card {
        id: notificationBanner

        property bool challenge: false
        property bool reminder: false
        property bool underTitleBar: true

        anchors.horizontalCenter: parent.horizontalCenter
        y: underTitleBar ? Theme.titleBarHeight : 24
        width: 960 - 2 * 24
        height: 188
        visible: false
        color: challenge ? Theme.gold : Theme.raised
        border.color: Qt.lighter(color, 1.35)

        Blocker {}
        Item {
            x: 28
            anchors.verticalCenter: parent.verticalCenter
            width: 124
            height: width

            Avatar { id: senderAvatar; visible: !notificationBanner.reminder; size: parent.width }
            Rectangle {
                anchors.fill: parent
                visible: notificationBanner.reminder
                radius: width / 2
                color: Theme.well

                Icon { anchors.centerIn: parent; name: "notifications_active"; size: 68; color: Theme.gold }
            }
        }
        Stack {
            x: 176
            anchors.verticalCenter: parent.verticalCenter
            width: actions.x - x - 12
            centered: false
            spacing: 6

            Label {
                id: notificationTitle
                bold: true
                size: notificationBanner.challenge ? Theme.heading : Theme.body
                color: notificationBanner.challenge ? Theme.bar : Theme.text
            }
            Label {
                id: notificationBody
                size: Theme.small
                wrap: true
                maximumLineCount: 2
                elide: Text.ElideRight
                color: notificationTitle.color
                opacity: 0.85
            }
        }
        Line {
            id: actions
            anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
            spacing: 4

            Button { id: acceptQuickMatchBtn; compact: true; width: 190; text: qsTranslate("GlobalTable", "btnAccept") }
            Button {
                id: viewChatBtn
                compact: true
                width: 170
                kind: "blue"
                text: qsTranslate("FriendsTable", "friendsStripGameStatusBtnView")
            }
            IconButton { id: closeNotificationButton; icon: "close"; size: 48; color: notificationTitle.color }
        }
    }

    Rectangle { id: notificationFade; anchors.fill: parent; visible: false; color: Theme.white; Blocker {} }
}
