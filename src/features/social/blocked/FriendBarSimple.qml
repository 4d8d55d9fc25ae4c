import QtQuick

ListRow {
    height: 148
    icon: "block"
    iconColor: Theme.coral

    Button { id: unblockBtn; compact: true; kind: "secondary"; text: qsTranslate("FriendsTable", "friendsBlockPlayersUnblock") }
}
