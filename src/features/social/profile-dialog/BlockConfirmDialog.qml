import QtQuick

Dialog {
    closable: false
    cardWidth: 780
    icon: "block"
    kind: "red"
    subtitle: qsTranslate("FriendsTable", "friendsBlockConfirmText")
    titleWraps: true

    Cells {
        Button { id: noButton; kind: "secondary"; text: qsTranslate("GlobalTable", "btnNo") }
        Button { id: yesButton; kind: "red"; text: qsTranslate("GlobalTable", "btnYes") }
    }
}
