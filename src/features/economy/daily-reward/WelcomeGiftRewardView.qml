import QtQuick

GiftDialog {
    title: qsTranslate("LobbyPopupsTable", "welcomeGiftTitle")

    Showcase { name: "Gift"; size: 300; rays: true }
    Paragraph { text: qsTranslate("LobbyPopupsTable", "welcomeGiftMessage") }
    Cells { id: rewardSlots; height: 260 }
    Gap {}
    Button { id: collectButton; text: qsTranslate("GlobalTable", "btnCollect") }
}
