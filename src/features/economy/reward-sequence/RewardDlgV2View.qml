import QtQuick

// Shows what was just collected, one reward a page.
Popup {
    id: sequenceRoot
    front: Particles { id: confetti }

    // Reaches past the stage, to cover a window of any shape.
    Rectangle {
        anchors.centerIn: parent
        width: sequenceRoot.width * 1.25
        height: sequenceRoot.height * 1.25
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.backgroundTop }
            GradientStop { position: 0.42; color: Theme.blue }
            GradientStop { position: 0.9; color: Theme.backgroundBottom }
        }
    }
    Stack {
        x: 96
        y: 170
        width: 768
        Item {
            width: 140
            height: 140
            Art { id: socialStarsIcon; size: 140; name: "Like"; visible: false }
            Art { id: winningStreakIcon; size: 140; name: "Bolt"; visible: false }
            Art { id: warmupPuzzleIcon; size: 140; name: "Puzzle"; visible: false }
        }
        Heading { id: titleText; size: Theme.hero; color: Theme.gold; text: qsTranslate("GlobalTable", "globalRewardPlural") }
        Heading {
            id: warmupPuzzleRewardsText
            size: Theme.title
            color: Theme.gold
            text: qsTranslate("LobbyPopupsTable", "warmupPuzzleRewardText")
        }
    }
    RewardAnimSequence { id: plainReward; x: 120; y: 690 }
    LobbyChestAnimSequence { id: chest; x: 120; y: 620 }
    Heading {
        id: winnerGlowText
        x: 96
        y: 1130
        width: 768
        centered: true
        size: Theme.title
        text: qsTranslate("LobbyPopupsTable", "eventsStartRewardGlow")
    }
    Item {
        id: videoFrame
        anchors.fill: parent
        Repeater {
            model: 4
            Icon {
                required property int index
                x: index % 2 ? 832 : 48
                y: index < 2 ? 520 : 1420
                rotation: index % 3 ? 14 : -14
                name: "theaters"
                size: 80
                color: Theme.alpha(Theme.text, 0.22)
            }
        }
        Paragraph { id: thankYouText; x: 96; y: 1600; width: 768; centered: true; text: qsTranslate("LobbyPopupsTable", "rewardsVideoInfoText") }
    }
    Button { id: continueButton; x: 160; y: 1720; text: qsTranslate("GlobalTable", "btnContinue") }
}
