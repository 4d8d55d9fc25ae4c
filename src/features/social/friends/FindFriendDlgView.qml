import QtQuick

Dialog {
    component Hint: Line {
        property alias icon: hintIcon.name
        property alias text: hintText.text
        spacing: 28

        Icon { id: hintIcon; size: 72; color: Theme.gold }
        Label { id: hintText; width: 580; size: Theme.body; wrap: true }
    }

    icon: "group"
    title: qsTranslate("FriendsTable", "friendsFindFriendTitle")
    closable: false
    spacing: 36

    Hint { icon: "link"; text: qsTranslate("FriendsTable", "friendsFindFriendsLoginMessage") }
    Hint { icon: "search"; text: qsTranslate("FriendsTable", "friendsFindFriendsSearchMessage") }
    Hint { icon: "person_add"; text: qsTranslate("FriendsTable", "friendsFindFriendsInviteMessage") }
    Button { id: okButton; text: qsTranslate("GlobalTable", "btnOk") }
}
