import QtQuick

Dialog {
    title: qsTranslate("GlobalTable", "globalCongratulationsCap")
    subtitle: qsTranslate("LobbyPopupsTable", "SocialLikePromotionPromotedTo")
    closable: false
    spacing: 20

    Showcase { id: levelIcon; size: 280; rays: true }
    Heading { id: socialLevel; size: Theme.title; color: Theme.gold }
    Line {
        Label { muted: true; text: qsTranslate("GlobalTable", "globalTotal") }
        Amount { id: starCount; art: "Like" }
    }
    Caption { topPadding: 16; text: qsTranslate("GlobalTable", "globalRewardSingular") }
    Cells { id: levelRewards; height: 130 }
    Gap {}
    Button { id: collectButton; text: qsTranslate("GlobalTable", "btnCollect") }
}
