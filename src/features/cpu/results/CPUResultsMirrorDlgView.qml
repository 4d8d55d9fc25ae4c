import QtQuick

Dialog {
    id: root

    property bool won: false
    property bool drawn: false
    property bool onboarding: false
    property bool levelUnlocked: false
    // A win that the server did not pay for, such as a locked level played for a video, shows no winnings.
    property bool rewarded: true

    closable: false
    icon: won ? "emoji_events" : drawn ? "balance" : "flag"
    kind: won ? "gold" : drawn ? "blue" : "secondary"
    title: qsTranslate("MultiplayerTable",
                       won ? "resultsDropPanelWinMessage" : drawn ? "resultsDropPanelDraw" : "resultsDropPanelDefeat")
    front: Particles { id: particles }
    overlay: Art { id: powerplayImage; x: 36; y: 36; name: "PowerMode"; size: 88 }

    Label {
        visible: root.won && root.rewarded
        text: root.onboarding ? qsTranslate("ComputerTable", "onboardingResultsTitle")
                              : qsTranslate("MultiplayerTable", "resultsDropPanelVictory")
        bold: true
    }
    Cells {
        visible: root.won && root.rewarded
        columns: 2

        Well {
            height: 160
            Amount { id: coinsAmount; anchors.centerIn: parent; size: Theme.title; color: Theme.gold }
        }
        Well {
            height: 160
            Amount { id: gemsAmount; anchors.centerIn: parent; art: "Gem"; size: Theme.title; color: Theme.gem }
        }
    }
    Showcase { id: opponent; visible: !root.won || !root.rewarded; size: 240 }
    Heading { id: unlockedLevelText; visible: root.levelUnlocked; color: Theme.lime }

    Tappable {
        id: tapToOpenButton
        visible: root.onboarding
        width: parent.width
        height: 420

        Rays { id: giftRays; anchors.centerIn: gift; size: 460 }
        Art { id: gift; anchors.horizontalCenter: parent.horizontalCenter; y: 20; name: "Gift"; size: 260 }
        // What the gift holds, and that a tap opens it.
        Stack {
            anchors.bottom: parent.bottom
            width: parent.width
            spacing: 8

            Label { text: qsTranslate("ComputerTable", "onboardingRewardsSelect"); centered: true; bold: true }
            Caption { id: tapToOpenText; centered: true; text: qsTranslate("ComputerTable", "onboardingTapContinue") }
        }
    }
    Button { id: continueButton; text: qsTranslate("GlobalTable", "btnContinue") }
}
