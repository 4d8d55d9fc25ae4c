import QtQuick

// One player of a list, with the state of the long match against them and the buttons that fit it.
Item {
    id: barRoot

    width: Theme.cellWidth(parent, 896)
    height: newMatchGreeting.visible ? 212 : 156

    Card { anchors.fill: parent; color: stripButton.pressed ? Theme.edge : Theme.card }
    Tappable { id: stripButton; anchors.fill: parent }
    Tappable {
        id: viewProfileButton
        x: 24
        y: 22
        width: 112
        height: 112
        reach: 12
        Avatar { id: avatar; size: parent.width }
    }
    Stack {
        x: 156
        y: (156 - height) / 2
        width: barActions.x - x - 12
        centered: false
        spacing: 4

        Label { id: profileNameText; bold: true }
        Line {
            Flag { id: flag; visible: source.toString() !== "" }
            Caption { id: eloScoreText }
            Icon { id: rankedIcon; name: "emoji_events"; size: 34; color: Theme.gold }
            Icon { id: friendlyIcon; name: "handshake"; size: 34; color: Theme.muted }
            Caption { id: timerText; rich: true }
        }
        Label { id: statusText; size: Theme.small; bold: true; color: Theme.gold }
    }
    Line {
        id: barActions
        x: parent.width - width - 24
        y: (156 - height) / 2
        spacing: 4

        Chip { id: drawOffer; text: qsTranslate("FriendsTable", "friendsStripDrawOffered"); size: Theme.tiny }
        IconButton { id: unreadChat; icon: "chat"; size: 52; Badge { id: unreadChatCountText } }
        IconButton { id: addFriendBtn; icon: "person_add"; size: 52; color: Theme.gem }
        IconButton { id: removeFriendBtn; icon: "person_remove"; size: 48; color: Theme.faint }
        Spinner { id: thinking; size: 64 }
        TextButton { id: notNowBtn; width: 160; size: Theme.small; text: qsTranslate("FriendsTable", "friendsStripBtnNotNow") }
        Button { id: acceptBtn; compact: true; width: 180; text: qsTranslate("GlobalTable", "btnAccept") }
        Button {
            id: cancelBtn
            compact: true; width: 180; kind: "secondary"
            text: qsTranslate("FriendsTable", "friendsStripBtnCancel")
        }
        Button { id: okBtn; compact: true; width: 180; kind: "secondary"; text: qsTranslate("GlobalTable", "btnOk") }
        Button {
            id: viewBtn
            compact: true; width: 180; kind: "secondary"
            text: qsTranslate("FriendsTable", "friendsStripGameStatusBtnView")
        }
        Button { id: playArrow; compact: true; width: 190 }
        IconButton { id: playArrowButton; icon: "play_arrow"; filled: true }
    }
    Chip { id: newMatchGreeting; x: 156; y: 144; icon: "chat_bubble" }
}
