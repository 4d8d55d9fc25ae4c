import QtQuick

// What a rated game paid. It slides down over the board.
OutcomeDialog {
    id: root

    property bool onboarding: false
    property bool eventMatch: false
    readonly property bool firstDefeat: onboarding && lost

    title: qsTranslate("MultiplayerTable", firstDefeat ? "resultsDropPanelBetterLuck"
                                           : won ? "resultsDropPanelWinMessage"
                                           : drawn ? "resultsDropPanelDraw" : "resultsDropPanelDefeat")
    front: Particles { id: particles }
    overlay: Art { id: powerPlayImage; x: 36; y: 36; name: "PowerMode"; size: 88 }

    Showcase { visible: root.eventMatch || root.firstDefeat; name: root.eventMatch ? "Crown" : "Pieces"; size: 240 }
    Label {
        visible: !root.eventMatch && !root.firstDefeat
        text: qsTranslate("MultiplayerTable", root.won ? "resultsDropPanelVictory"
                          : root.drawn ? "resultsDropPanelBetReversedText" : "resultsDropPanelBetLostText")
        bold: true
    }
    Cells {
        visible: !root.eventMatch && !root.firstDefeat

        Well {
            height: 160
            Amount {
                id: coinsAmount
                anchors.centerIn: parent
                scale: Math.min(1, (parent.width - 32) / width)
                size: Theme.title
                color: root.lost ? Theme.coral : Theme.gold
            }
        }
        Well {
            visible: root.won
            height: 160
            Amount { id: starsAmount; anchors.centerIn: parent; art: "Trophy"; size: Theme.title }
        }
    }
    Well {
        id: piggyBankPanel

        property bool unlocked: true
        property bool maxedOut: false
        property bool doubled: false

        visible: !root.onboarding
        height: 200

        Art { id: piggyBank; x: 28; y: 20; size: 160; name: "PiggyBank"; opacity: parent.unlocked ? 1 : 0.5 }
        Art { x: 128; y: 108; size: 72; name: "Lock"; visible: !parent.unlocked }
        Stack {
            x: 224
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x - 28
            spacing: 8
            centered: false

            Caption { text: qsTranslate("MultiplayerTable", "resultsPiggyBank") }
            Label { id: availableAtText; visible: !piggyBankPanel.unlocked; wrap: true; bold: true }
            Label {
                visible: piggyBankPanel.unlocked && piggyBankPanel.maxedOut
                text: qsTranslate("MultiplayerTable", "resultsPiggyBankFull")
                size: Theme.heading
                bold: true
                color: Theme.gold
            }
            Line {
                visible: piggyBankPanel.unlocked && !piggyBankPanel.maxedOut
                spacing: 24
                Amount { id: gemsAmount; art: "Gem"; size: Theme.heading; color: Theme.gem }
                Chip { visible: piggyBankPanel.doubled; text: "×2"; color: Theme.purple }
            }
        }
    }
    Button { id: tapToContinueButton; text: qsTranslate("GlobalTable", "globalBtnTapContinue") }
}
