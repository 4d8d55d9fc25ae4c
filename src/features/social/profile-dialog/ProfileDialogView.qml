import QtQuick

Dialog {
    id: profileRoot
    property bool isFriend: false
    property bool thinking: false

    // A value over its caption, with an optional picture on top.
    component Figure: Stack {
        id: figureRoot
        property string caption
        property string text
        property string art
        property int size: 40
        property color color: Theme.text

        spacing: 4
        Art { visible: figureRoot.art !== ""; name: figureRoot.art; size: 80 }
        Label { text: figureRoot.text; height: figureRoot.size * 1.3; size: figureRoot.size; bold: true; color: figureRoot.color }
        Caption { text: figureRoot.caption; size: Theme.tiny }
    }

    cardWidth: 880
    padding: 44
    spacing: 22
    tint: Theme.blue

    Item {
        width: parent.width
        height: 196

        Avatar { id: opponentAvatar; y: -36; size: 220 }
        Stack {
            x: 252
            y: -32
            width: parent.width - x
            centered: false
            spacing: 10

            Label { id: opponentName; width: parent.width - 56; size: Theme.heading; bold: true }
            Line { Flag { id: opponentFlag } Label { id: country; width: 470; size: Theme.small } }
            Caption { id: playingSince }
            Caption { id: lastSeen }
        }
        Chip {
            id: friendLabel
            anchors.horizontalCenter: opponentAvatar.horizontalCenter
            y: -58
            visible: profileRoot.isFriend && !profileRoot.thinking
            icon: "star"
            size: Theme.tiny
            color: Theme.faces.green.lip
            text: qsTranslate("FriendsTable", "friendsProfileFriend")
        }
    }
    Panel {
        sunken: true
        padding: 24
        Cells {
            spacing: 8
            Figure { id: league; size: 32; caption: qsTranslate("ProfileTable", "profileDialogLeague") }
            Figure { id: trophies; size: 32; art: "Trophy"; caption: qsTranslate("ProfileTable", "profileDialogTrophies") }
            Figure { id: socialLevel; size: 32; caption: qsTranslate("FriendsTable", "friendsProfileSocialLevel") }
            Figure { id: theme; size: 32; caption: qsTranslate("ProfileTable", "profileDialogChessSet") }
        }
    }
    Panel {
        sunken: true
        padding: 24
        Cells {
            Figure { id: rating; size: 52; caption: qsTranslate("GlobalTable", "globalRating") }
            Figure { id: winPercentage; size: 52; caption: qsTranslate("FriendsTable", "friendsProfileWinsText") }
            Figure { id: winnings; size: 52; color: Theme.gold; caption: qsTranslate("ProfileTable", "profileDialogWinnings") }
        }
        Divider {}
        Cells {
            Figure { id: wins; color: Theme.lime; caption: qsTranslate("FriendsTable", "friendsProfileWinsText") }
            Figure { id: lost; color: Theme.coral; caption: qsTranslate("ProfileTable", "profileOnlineLost") }
            Figure { id: draws; caption: qsTranslate("FriendsTable", "friendsProfileDrawsText") }
            Figure { id: total; caption: qsTranslate("ProfileTable", "profileOnlineTotal") }
        }
    }
    Well {
        width: parent.width
        height: 164

        Avatar { id: playerAvatar; x: 24; size: 104; anchors.verticalCenter: parent.verticalCenter }
        Label { id: playerName; x: 144; y: 38; width: 240; size: Theme.small; bold: true }
        Line { x: 144; y: 88; Flag { id: playerFlag } Caption { id: playerRating } }
        Caption {
            y: 24
            anchors.horizontalCenter: versus.horizontalCenter
            size: Theme.tiny
            text: qsTranslate("FriendsTable", "friendsProfileWinsText")
        }
        Line {
            id: versus
            x: 524 - width / 2
            y: 60
            spacing: 20
            Label { id: playerWins; size: Theme.heading; bold: true }
            Caption { text: qsTranslate("FriendsTable", "friendsProfileVsText") }
            Label { id: opponentWins; size: Theme.heading; bold: true }
        }
        Avatar {
            x: parent.width - width - 24
            size: 104
            anchors.verticalCenter: parent.verticalCenter
            source: opponentAvatar.source
            playerName: opponentAvatar.playerName
            color: opponentAvatar.color
        }
    }
    Button {
        id: addFriendButton
        visible: !profileRoot.isFriend
        busy: profileRoot.thinking
        icon: "person_add"
        text: qsTranslate("FriendsTable", "friendsProfileAdd")
    }
    Button {
        id: removeFriendButton
        visible: profileRoot.isFriend
        busy: profileRoot.thinking
        kind: "secondary"
        icon: "person_remove"
        text: qsTranslate("FriendsTable", "friendsProfileRemove")
    }
    Cells {
        Button { id: chatButton; compact: true; kind: "blue"; icon: "chat"; text: qsTranslate("FriendsTable", "friendsPofileBtnChat") }
        Button { id: blockButton; compact: true; kind: "secondary"; icon: "block"; text: qsTranslate("FriendsTable", "friendsBlockText") }
    }
}
