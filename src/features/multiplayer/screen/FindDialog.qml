import QtQuick

Popup {
    id: findRoot

    property bool found: false

    component Seat: Stack {
        property alias playerName: seatName.text
        property alias detail: seatRating.text
        property alias flag: seatFlag.source

        width: 330
        spacing: 10

        Avatar {
            id: avatar
            size: 250

            Art { id: mood; x: parent.width - 76; y: parent.height - 80; size: 88 }
        }
        Label { id: seatName; height: 64; size: Theme.body; bold: true }
        Item {
            width: parent.width
            height: 44

            Line {
                anchors.centerIn: parent

                Flag { id: seatFlag; visible: source.toString() !== "" }
                Caption { id: seatRating; size: Theme.small }
            }
        }
    }

    HeroCard {
        anchors.centerIn: parent
        width: 896
        height: findStack.height + 128
        tint: findWinStreakPanel.visible ? Theme.purple : Theme.blue

        Stack {
            id: findStack
            x: 48
            y: 64
            width: parent.width - 2 * x
            spacing: 36

            Heading { id: gameModeLabel; size: Theme.title }
            Item {
                width: parent.width
                height: 440

                Halo { x: playerCard.width / 2 - size / 2; y: 40 + 125 - size / 2; size: 330 }
                Halo { x: parent.width - playerCard.width / 2 - size / 2; y: 40 + 125 - size / 2; size: 330 }
                Seat { id: playerCard; y: 40 }
                Seat { id: opponentCard; x: parent.width - width; y: 40 }
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 124
                    text: qsTranslate("MultiplayerTable", "findPlayerVersus")
                    size: Theme.title
                    bold: true
                    color: Theme.gold
                }
            }
            Panel {
                id: findBankPanel
                width: 560
                sunken: true
                spacing: 8
                padding: 28

                Caption { text: qsTranslate("MultiplayerTable", "findPlayerYourBet") }
                Amount { id: bettingCoins; size: Theme.title }
            }
            Line {
                PowerModeChip { id: findPowerPlayPanel; size: 32 }
                Chip {
                    id: findWinStreakPanel
                    art: "Trophy"
                    size: Theme.small
                    text: qsTranslate("MultiplayerTable", "findPlayerWinStreak")
                }
            }
            Line {
                spacing: 20

                Spinner { visible: !findRoot.found; size: 48; thickness: 6; color: Theme.text }
                Label { id: searchingText; size: Theme.body; bold: true; color: findRoot.found ? Theme.gold : Theme.text }
            }
            Caption { id: timerText; size: Theme.small; opacity: findRoot.found ? 0 : 1 }
        }
    }

    front: Particles { id: coinsParticleEmitter }
}
