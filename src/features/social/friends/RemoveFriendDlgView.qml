import QtQuick

Dialog {
    icon: "person_remove"
    kind: "red"
    closable: false

    Heading { id: question; wrap: true }
    Gap {}
    Cells {
        Button { id: noButton; kind: "secondary"; text: qsTranslate("GlobalTable", "btnNo") }
        Button { id: yesButton; kind: "red"; text: qsTranslate("GlobalTable", "btnYes") }
    }
}
