import QtQuick

Dialog {
    title: qsTranslate("LobbyPopupsTable", "paydayTitle")
    subtitle: qsTranslate("LobbyPopupsTable", "paydayYouEarned")

    Showcase { name: "Gems4"; size: 340; rays: true }
    Amount { id: rewardText; art: "Gem"; size: Theme.hero; color: Theme.gem }
    Paragraph { text: qsTranslate("LobbyPopupsTable", "paydayInfo") }
    Gap {}
    Button {
        id: collectButton
        video: true
        text: qsTranslate("GlobalTable", "btnCollect")
        InPlaceTooltip { id: noAdTooltip; text: qsTranslate("GlobalTable", "globalNoAdTooltip") }
    }
}
