import QtQuick

Dialog {
    icon: "person_add"
    title: qsTranslate("FriendsTable", "friendsInviteTitleText")
    subtitle: qsTranslate("FriendsTable", "friendsInviteSubtitle")

    Panel {
        sunken: true
        centered: false
        spacing: 8
        Label { bold: true; text: qsTranslate("FriendsTable", "friendsInviteHeyMessage") }
        Paragraph { size: Theme.small; text: qsTranslate("FriendsTable", "friendsInvitePlayGameMessage") }
        Label { id: inviteLink; size: Theme.small; color: Theme.gem }
    }
    Button { id: inviteFriendButton; icon: "share"; text: qsTranslate("FriendsTable", "friendsInviteButtonText") }
}
