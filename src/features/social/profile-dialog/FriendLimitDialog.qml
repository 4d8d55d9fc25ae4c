import QtQuick

Dialog {
    closable: false
    cardWidth: 780
    icon: "groups"
    title: qsTranslate("FriendsTable", "friendsProfileAddFriendsAlertTitleText")
    subtitle: qsTranslate("FriendsTable", "friendsProfileAddFriendsAlertBodyText")

    Button { id: okButton; text: qsTranslate("GlobalTable", "btnOk") }
}
