import QtQuick

// The home screen as one scrolling page. The top and bottom navigation bars lie over it.
Page {
    component QuickMatchButton: Button {
        property int minutes
        kind: "blue"
        size: Theme.body
        text: qsTranslate("DynamicTable", "friendsGameMode").replace("{0}", minutes)
    }

    Stack { id: promotionContainer; x: Theme.margin; y: Theme.titleBarHeight; width: parent.width - 2 * x }
    FriendStrips {
        id: strips
        y: promotionContainer.y + promotionContainer.height
        width: parent.width
        height: parent.height - y - Theme.bottomBarHeight

        HeroCard {
            height: quickMatchStack.height + 72

            Stack {
                id: quickMatchStack
                x: Theme.margin
                y: 36
                width: parent.width - 2 * x

                Heading { text: qsTranslate("LobbyTable", "classicQuickMatch"); size: Theme.title }
                Caption { id: onlinePlayersCount }
                Cells {
                    spacing: 16
                    QuickMatchButton { id: quickMatch1MinBtn; minutes: 1 }
                    QuickMatchButton { id: quickMatch3MinBtn; minutes: 3 }
                    QuickMatchButton { id: quickMatch5MinBtn; minutes: 5; kind: "green" }
                    QuickMatchButton { id: quickMatch10MinBtn; minutes: 10 }
                }
                Button { id: classicMatchBtn; compact: true; kind: "secondary"; text: qsTranslate("LobbyTable", "classicMatch") }
            }
        }
        ListRow {
            id: playComputerMatchBtn
            art: "kings/3"
            chevron: true
            text: qsTranslate("LobbyTable", "classicPlayComputer")
            Chip { id: computerLabel; textColor: Theme.gold }
        }
        ListRow { id: lessonsBtn; art: "Book"; chevron: true; text: qsTranslate("LobbyTable", "classicLessons") }
        ListRow {
            id: tournamentStrip
            art: "Trophy"
            chevron: true
            text: qsTranslate("LobbyTable", "classicTournament")

            Art { id: tournamentChest; size: 80; visible: source.toString() !== "" }
            Amount { id: tournamentTrophies; art: "Trophy"; visible: text !== "" }
            Chip { id: tournamentBadge; color: Theme.red; visible: text !== "" }
        }

        FriendListHeader {
            id: sectionPlaySomeoneNew
            height: 84
            visible: true
            text: qsTranslate("LobbyTable", "classicPlaySomeoneNew")
            IconButton { id: refreshCommunityButton; x: parent.width - width; y: 8; icon: "refresh"; size: 48 }
        }
        Paragraph { id: sectionPlaySomeoneNewEmpty; padding: 24; centered: true }
        ListRow {
            id: defaultInvite
            icon: "person_add"
            chevron: true
            text: qsTranslate("FriendsTable", "friendsInviteFriendText")
        }
    }

    overlay: [
        Blocker { id: uiBlocker; visible: false },
        BusyOverlay { id: processingUi }
    ]
}
