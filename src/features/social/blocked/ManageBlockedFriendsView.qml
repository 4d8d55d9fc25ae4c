import QtQuick

Page {
    title: qsTranslate("FriendsTable", "friendsBlockPlayersTitle")

    PlayerSearchField {
        id: searchField
        x: Theme.margin
        width: cancelSearchBtn.visible ? cancelSearchBtn.x - x - 8 : parent.width - 2 * x
        placeholder: qsTranslate("FriendsTable", "friendsBlockPlayersSearchMessage")
        submitsEmpty: true
    }
    IconButton { id: cancelSearchBtn; x: parent.width - width - 24; y: 6; icon: "close" }
    ScrollList {
        id: blockedList
        y: searchField.height + 12
        width: parent.width
        height: parent.height - y
        emptyIcon: "block"
    }

    overlay: Blocker { id: uiBlocker; visible: false }
}
