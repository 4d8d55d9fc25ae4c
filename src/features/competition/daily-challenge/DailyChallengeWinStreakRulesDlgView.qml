import QtQuick

Dialog {
    art: "Crown"
    tint: Theme.purple
    title: qsTranslate("LobbyPopupsTable", "eventsTitle")
    subtitle: qsTranslate("LobbyPopupsTable", "eventsRulesSubtitle")
    cardWidth: 896
    padding: 48
    spacing: 16

    component Rule: Well {
        id: ruleRoot
        property string art
        property string key
        height: ruleTexts.height + 56
        Art { x: 28; anchors.verticalCenter: parent.verticalCenter; name: ruleRoot.art; size: 112 }
        Stack {
            id: ruleTexts
            x: 168
            y: 28
            width: parent.width - x - 28
            centered: false
            spacing: 6
            Label { text: qsTranslate("LobbyPopupsTable", ruleRoot.key); bold: true }
            Caption { text: qsTranslate("LobbyPopupsTable", ruleRoot.key + "Text"); wrap: true }
        }
    }

    Rule { art: "Coins3"; key: "eventsRulesVictoryReward" }
    Rule { art: "Bolt"; key: "eventsRulesWinningStreak" }
    Rule { art: "Stopwatch"; key: "eventsRulesDailyChallenge" }
    Rule { art: "Trophy"; key: "eventsRulesPlayToWin" }
    Gap { visible: startChallengeButton.visible; height: 8 }
    Button { id: startChallengeButton; text: qsTranslate("GlobalTable", "btnStartChallenge") }
}
