import QtQuick

Dialog {
    icon: "edit"
    kind: "secondary"
    subtitle: qsTranslate("ProfileTable", "profileChangeNameMessage")
    closable: false
    titleWraps: true

    Cells {
        Button { id: noButton; kind: "secondary"; text: qsTranslate("GlobalTable", "btnNo") }
        Button { id: yesButton; text: qsTranslate("GlobalTable", "btnYes") }
    }
}
