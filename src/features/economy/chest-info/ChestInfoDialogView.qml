import QtQuick

Dialog {
    closable: false

    Showcase { id: chestImage; size: 320 }
    Paragraph { text: qsTranslate("LobbyPopupsTable", "chestInfoDescription") }
    Cells { id: contents; height: 240 }
    Gap {}
    Button { id: okButton; text: qsTranslate("GlobalTable", "btnOk") }
}
