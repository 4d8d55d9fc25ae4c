import QtQuick

GiftDialog {
    art: "Gift"
    title: qsTranslate("LobbyPopupsTable", "dailyRewardTitle")

    Amount { id: leagueTitle; size: Theme.heading; color: Theme.gold }
    Cells { id: rewardSlots; height: 280 }
    Gap {}
    Caption { id: rewardLevelText; text: qsTranslate("LobbyPopupsTable", "dailyRewardLevel") }
    Cells { id: progressionDays; spacing: 10 }
    Gap {}
    Button {
        id: collect2xButton
        kind: "gold"
        video: true
        ShineSheen { id: doublerSheen }
        InPlaceTooltip { id: noAdTooltip; text: qsTranslate("GlobalTable", "globalNoAdTooltip") }
    }
    Button { id: collectButton; text: qsTranslate("GlobalTable", "btnCollect") }
}
