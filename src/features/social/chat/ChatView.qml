import QtQuick

Page {
    id: chatRoot
    property bool chatEnabled: true
    property bool muted: false

    title: qsTranslate("FriendsTable", "friendsPofileBtnChat")

    // The opponent is under the title bar, which a banner ad may cover during a game.
    Card {
        id: chatHeader
        x: Theme.margin
        width: parent.width - 2 * x
        height: 164

        Avatar { id: opponentAvatar; x: 24; anchors.verticalCenter: parent.verticalCenter }
        Label { id: opponentName; x: 164; width: clearButton.x - x - 12; height: parent.height; size: Theme.body; bold: true }
        TextButton {
            id: clearButton
            x: muteButton.x - width - 8
            width: 150
            anchors.verticalCenter: parent.verticalCenter
            size: Theme.small
            text: qsTranslate("GlobalTable", "btnClear")
        }
        IconButton {
            id: muteButton
            x: parent.width - width - 28
            anchors.verticalCenter: parent.verticalCenter
            filled: true
            size: 50
            icon: chatRoot.muted ? "speaker_notes_off" : "speaker_notes"
            color: chatRoot.muted ? Theme.coral : Theme.text
        }
    }

    ScrollList { id: messages; y: chatHeader.height + 8; width: parent.width; height: chatBar.y - y - 16 }
    Stack {
        id: defaultInfo
        anchors.centerIn: messages
        spacing: 64
        Caption { bold: true; text: qsTranslate("GlobalTable", "globalTodayCap") }
        EmptyState {
            id: systemMessage
            icon: chatRoot.chatEnabled ? "forum" : "lock"
            text: chatRoot.chatEnabled ? qsTranslate("ContactTable", "chatSayHelloMessage")
                                       : qsTranslate("ContactTable", "chatEnableChatMessage")
        }
    }

    Item {
        id: chatBar
        x: Theme.margin
        y: parent.height - height - 48
        width: parent.width - 2 * x
        height: chatInput.height
        enabled: chatRoot.chatEnabled && !chatRoot.muted

        TextField {
            id: chatInput
            width: sendButton.x - Theme.gap
            opacity: enabled ? 1 : 0.4
            icon: "edit"
            placeholder: qsTranslate("ContactTable", "chatTypeMessage")
        }
        IconButton {
            id: sendButton
            x: parent.width - width
            width: parent.height
            enabled: chatInput.text !== ""
            filled: true
            fillColor: Theme.green
            icon: "send"
            size: 52
        }
    }
}
