import QtQuick

Dialog {
    closable: false
    icon: "people"
    kind: "blue"
    title: qsTranslate("FriendsTable", "friendsProfileAddFriendsAlertTitleText")
    subtitle: qsTranslate("FriendsTable", "friendsProfileAddFriendsAlertBodyText")

    Button { id: okButton; text: qsTranslate("GlobalTable", "btnOk") }
}
