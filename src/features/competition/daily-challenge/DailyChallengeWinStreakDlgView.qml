import QtQuick

Dialog {
    art: "Crown"
    tint: Theme.purple
    title: qsTranslate("LobbyPopupsTable", "eventsTitle")
    cardWidth: 896
    padding: 48
    front: Particles { id: barParticles }
    overlay: IconButton { id: infoButton; x: 14; y: 14; icon: "info_outline"; size: 52; color: Theme.muted }

    Chip { id: endsIn; icon: "timer" }
    Panel {
        sunken: true
        padding: 28
        Caption { text: qsTranslate("LobbyPopupsTable", "eventsStartMaximumReward") }
        Line {
            spacing: 56
            Amount { id: maximumRewardCoins; size: Theme.heading; color: Theme.gold }
            Amount { id: maximumRewardGems; art: "Gem"; size: Theme.heading }
        }
        Amount { art: "Sparkle"; text: qsTranslate("LobbyPopupsTable", "eventsStartRewardGlow"); size: Theme.small }
    }
    Heading { id: wins }
    Item {
        width: parent.width
        height: 300
        ProgressBar { id: streakBar; y: 250; width: parent.width }
        Cells { id: ladder; spacing: 12 }
    }
    Gap { height: 4 }
    Paragraph { id: collectedNote; text: qsTranslate("LobbyPopupsTable", "eventsCollected") }
    Cells {
        id: actionButtons
        visible: !collectedNote.visible
        Button { id: finishButton; kind: "secondary"; text: qsTranslate("GlobalTable", "globalBtnFinish") }
        Button { id: playButton }
        Button {
            id: continueButton
            video: true
            text: qsTranslate("GlobalTable", "btnContinue")
            Tooltip {
                id: videoUnavailableTooltip
                x: parent.width - width
                y: -height - 24
                pointerX: width - 160
                text: qsTranslate("GlobalTable", "globalNoAdTooltip")
            }
        }
        Button { id: collectRewardButton; text: qsTranslate("GlobalTable", "btnCollectReward") }
    }
}
