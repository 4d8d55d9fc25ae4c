import QtQuick

Page {
    id: gameRoot

    property bool isGame: false
    property string matchType
    property string matchTime
    property string stake
    property bool powerMode: false

    overlay: [
        GameBoard {
            id: gameBoard

            showBars: gameRoot.isGame
            opponentStripMakesWay: opponentChatBubble.visible || opponentConnectionMonitor.visible
            overOpponentAvatar: Art { id: opponentMood; x: -12; y: parent.height - 44; size: 52 }
            overPlayerAvatar: Item { id: gameProfilePicSlot; anchors.fill: parent }
            opponentTrailing: [
                Column {
                    id: opponentProfile

                    Amount { id: championshipTrophies; x: 12; art: "Trophy"; size: Theme.small; visible: false }
                    SocialStars { id: opponentStars; height: 56 }
                },
                GameClock { id: opponentClock }
            ]
            playerTrailing: [
                SocialStars { id: playerStars; height: 56 },
                GameClock { id: playerClock }
            ]
        },
        // The middle of the top edge is left to the banner ad.
        Item {
            id: topPanel
            x: gameBoard.x
            y: 36
            width: gameBoard.width
            visible: gameRoot.isGame

            IconButton { id: menuButton; x: 20; icon: "menu" }
            IconButton {
                id: maximizeChatDlgBtn
                x: parent.width - width - 20
                icon: "chat"
                size: 56

                Badge { id: unreadMessagesIndicator; visible: false }
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 18
                text: qsTranslate("MultiplayerTable", "multiplayerBoardTitle")
                size: Theme.body
                bold: true
            }
            Line {
                id: topChips
                anchors.horizontalCenter: parent.horizontalCenter
                y: 88

                Chip { id: matchTypeText; text: gameRoot.matchType + " · " + gameRoot.matchTime }
                Chip { id: stakeText; visible: text !== ""; art: "Coin"; text: gameRoot.stake; textColor: Theme.gold }
                PowerModeChip { id: powerModeImage; visible: gameRoot.powerMode }
                AidsInfoButton { id: infoButton }
            }
        },
        BottomBar {
            id: aidsBar
            visible: gameRoot.isGame

            component Action: BarButton { width: 168; color: Theme.text }

            Action { id: chatButton; icon: "sms"; text: qsTranslate("MultiplayerTable", "multiplayerBtnChat") }
            Action { id: sendStarBtn; icon: "thumb_up"; text: qsTranslate("MultiplayerTable", "multiplayerBtnStar") }
            Action { id: shareScreenButton; icon: "share"; text: qsTranslate("MultiplayerTable", "multiplayerBtnShare") }
            SafeMoveButton { id: safeMoveButton; width: 216 }
            // Not offered: they would give the paid hint away.
            MoveMeterButton { id: hintButton; visible: false }
            HindsightButton { id: hindsightButton; visible: false }
            SpecialHintButton { id: specialHintButton; width: 240 }
        },
        // What concerns one side gathers at that side's bar, and leaves the board and the clocks in sight.
        Column {
            x: gameBoard.x + Theme.margin
            y: gameBoard.y + 76 - height
            width: gameBoard.width - 2 * Theme.margin
            visible: gameRoot.isGame
            spacing: 12

            AutoResignNotice { id: opponentConnectionMonitor; icon: "wifi_off" }
            // It grows up from the bar towards the chips of the top panel, and stops short of them.
            GameChatBubble {
                id: opponentChatBubble
                room: gameBoard.y + 76 - topPanel.y - topChips.y - topChips.height - Theme.gap -
                      (opponentConnectionMonitor.visible ? opponentConnectionMonitor.height + parent.spacing : 0)
            }
        },
        Column {
            x: gameBoard.x + Theme.margin
            y: gameBoard.y + gameBoard.height - 80
            width: gameBoard.width - 2 * Theme.margin
            visible: gameRoot.isGame
            spacing: 12

            DrawOfferPanel { id: offerDrawDialog }
            GameChatBubble { id: playerChatBubble; pointer: "up"; color: Theme.mint }
            AutoResignNotice { id: playerAutoResignView; icon: "timer" }
            BoardResultPanel { id: viewBoardResultPanel }
        },
        Item {
            id: chatStrip
            anchors.fill: parent
            visible: gameRoot.isGame

            BottomBar {
                id: chatInputContainer
                visible: false

                Line {
                    leftPadding: 20

                    IconButton { id: chatOnButton; icon: "notifications" }
                    IconButton { id: chatOffButton; icon: "notifications_off"; color: Theme.coral; visible: false }
                    TextField {
                        id: inputField
                        width: 596
                        opacity: enabled ? 1 : 0.4
                        placeholder: qsTranslate("ContactTable", "chatType")
                    }
                    IconButton { id: submitChatButton; icon: "send"; color: Theme.gold; enabled: inputField.enabled }
                    IconButton { id: closeChatButton; icon: "keyboard_arrow_down"; color: Theme.muted }
                }
            }
        },
        ModalBlocker { id: uiBlocker },
        SafeMoveDialog { id: safeMoveDialog },
        PromotionPicker { id: promotionPicker },
        Veil { id: adCover }
    ]
}
