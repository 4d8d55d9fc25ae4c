import QtQuick

Dialog {
    art: "Gift"
    title: qsTranslate("PurchaseTable", "earnRewardsTitle")
    subtitle: qsTranslate("PurchaseTable", "earnRewardsInfo")

    Panel {
        sunken: true
        Heading { id: percentage; size: Theme.hero; color: Theme.gold }
        ProgressBar { id: rewardBar; height: 44 }
    }
}
