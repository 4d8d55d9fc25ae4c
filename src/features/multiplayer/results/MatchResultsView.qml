import QtQuick

// Who won an online game and why, and what the player can do next.
OutcomeDialog {
    id: root

    property bool ranked: false
    // "results"; "cheer" before them, for a win that is collected with a video; "declined" in their place.
    property string page: "results"

    title: qsTranslate("MultiplayerTable", page === "declined" ? "resultsDeclinedTitle"
                                           : won ? "resultsWinTitle" : drawn ? "resultsDrawTitle" : "resultsLoseTitle")
    padding: 56
    overlay: Art { id: powerPlayImage; x: 36; y: 36; name: "PowerMode"; size: 88 }

    Stack {
        visible: root.page === "results"
        spacing: 24

        Chip { visible: !root.ranked; icon: "people"; size: Theme.body; text: qsTranslate("MultiplayerTable", "resultsMatchTypeFriendly") }
        Cells {
            visible: root.ranked
            columns: 2

            StatTile {
                id: ratingTile
                height: 264
                caption: qsTranslate("MultiplayerTable", "resultsRating")

                Heading { id: boostAddedCount; x: parent.width - width - 14; y: 100; color: Theme.lime; opacity: 0 }
            }
            StatTile {
                height: 264
                caption: qsTranslate("MultiplayerTable", root.won ? "resultsWinnings"
                                     : root.drawn ? "resultsDropPanelBetReversedText" : "resultsDropPanelBetLostText")

                Amount {
                    id: coinsAmount
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 120 - height / 2
                    scale: Math.min(1, (parent.width - 32) / width)
                    size: Theme.title
                    color: root.lost ? Theme.muted : Theme.gold
                }
                Amount { id: starsAmount; anchors.horizontalCenter: parent.horizontalCenter; y: 172; visible: root.won; art: "Trophy" }
            }
        }
        RatingBoostOffer { id: ratingBoost; visible: !root.drawn }
        AnalysisOffer { id: analysisOffer; kind: "secondary" }
        Cells {
            id: friendlyButtons
            columns: 2

            Button { id: rematchButton; compact: true; kind: "secondary"; icon: "replay"; text: qsTranslate("MultiplayerTable", "btnRematch") }
            Button { id: addFriendButton; compact: true; kind: "secondary"; icon: "person_add"; text: qsTranslate("MultiplayerTable", "btnAddFriend") }
        }
        Button { id: continueButton; text: qsTranslate("GlobalTable", "btnContinue") }
        TextButton { id: viewBoardButton; height: 64; reach: 16; text: qsTranslate("GlobalTable", "navBoard") }
    }
    Stack {
        visible: root.page === "cheer"
        spacing: 28

        Showcase { name: "Coins4"; size: 300; rays: true }
        Amount { id: cheerCoins; size: Theme.hero; color: Theme.gold }
        Paragraph { id: cheerText }
        Button { id: collectWinRewardButton; video: true; text: qsTranslate("GlobalTable", "btnCollect") }
    }
    Button { id: declinedLobbyButton; visible: root.page === "declined"; text: qsTranslate("MultiplayerTable", "btnBackToGame") }
}
