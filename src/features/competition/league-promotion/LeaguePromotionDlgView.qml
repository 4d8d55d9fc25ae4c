import QtQuick

Dialog {
    title: qsTranslate("GlobalTable", "globalCongratulationsCap")
    subtitle: qsTranslate("LobbyPopupsTable", "leaguePromotionMessage")
    closable: false
    spacing: 20
    front: Particles { id: particles }

    Item {
        width: 380
        height: 380
        Rays { id: leagueRays; anchors.centerIn: parent; size: 600 }
        Avatar { id: playerPic; anchors.centerIn: parent; size: 300 }
        Art { id: leagueRing; anchors.centerIn: parent; size: 300 }
    }
    Amount { id: leagueTitle; size: Theme.title; color: Theme.gold }
    Stack {
        id: perksSection
        Caption { text: qsTranslate("LobbyPopupsTable", "leaguePromotionPerks") }
        Cells { id: dailyPerks; height: 130 }
    }
    Stack {
        id: rewardsSection
        topPadding: 12
        Caption { text: qsTranslate("GlobalTable", "globalRewardPlural") }
        Cells { id: promotionRewards; height: 130 }
    }
    Gap {}
    Button { id: collectButton; text: qsTranslate("GlobalTable", "btnCollect") }
}
