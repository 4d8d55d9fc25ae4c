import QtQuick

Dialog {
    title: qsTranslate("LobbyTable", "classicRewardUnlocked")
    closable: false

    Showcase { id: rewardIcon; size: 280; rays: true }
    Heading { id: rewardName; visible: text !== ""; color: Theme.gold }
    Button { id: okButton; text: qsTranslate("GlobalTable", "btnOk") }
}
