import QtQuick

Dialog {
    title: qsTranslate("StartingScreen", "skillLevelTitle")
    subtitle: qsTranslate("StartingScreen", "skillLevelQuestion")
    closable: false

    Showcase { id: skillPicture; name: "Pieces"; size: 320 }
    Cells {
        id: answers
        Button { id: noButton; kind: "secondary"; text: qsTranslate("GlobalTable", "btnNo") }
        Button { id: yesButton; text: qsTranslate("GlobalTable", "btnYes") }
    }
}
