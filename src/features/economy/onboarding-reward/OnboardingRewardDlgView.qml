import QtQuick

Popup {
    blurred: true

    Stack {
        x: Theme.margin
        y: 380
        width: parent.width - 2 * x

        Heading { text: qsTranslate("ComputerTable", "onboardingRewardsPersonalise"); size: Theme.title }
        Paragraph { text: qsTranslate("ComputerTable", "onboardingRewardsSelect") }
    }
    OnboardingSetCard { id: darkCard; x: 40; y: 700; skin: "SkinDark"; text: qsTranslate("ComputerTable", "onboardingRewardsDark") }
    OnboardingSetCard { id: woodCard; x: 500; y: 700; skin: "SkinWood"; text: qsTranslate("ComputerTable", "onboardingRewardsWood") }
    Label {
        id: tapText
        y: 1340
        width: parent.width
        centered: true
        text: qsTranslate("ComputerTable", "onboardingRewardsTapCard")
    }
}
