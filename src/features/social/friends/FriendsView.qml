import QtQuick

// The friends tab. The top and bottom navigation bars lie over it.
Page {
    PlayerSearchField {
        id: searchField
        x: Theme.margin
        y: Theme.titleBarHeight
        width: friendsMenuButton.x - x - (cancelSearchBtn.visible ? 104 : 12)
        placeholder: qsTranslate("FriendsTable", "friendsSearchMessage")
    }
    IconButton { id: cancelSearchBtn; x: friendsMenuButton.x - 96; y: friendsMenuButton.y; visible: false; icon: "close" }
    IconButton { id: friendsMenuButton; x: parent.width - width - 24; y: searchField.y + 6; icon: "more_vert" }

    FriendStrips {
        id: strips
        y: searchField.y + searchField.height + 12
        width: parent.width
        height: parent.height - y - Theme.bottomBarHeight

        ListRow {
            id: inviteRow
            icon: "person_add"
            chevron: true
            text: qsTranslate("FriendsTable", "friendsInviteFriendText")
        }
        FriendListHeader { id: sectionPlayAFriend; text: qsTranslate("FriendsTable", "friendsPlayAFriend") }
        Panel {
            id: sectionPlayAFriendEmptyNotLoggedIn
            visible: false

            Paragraph { size: Theme.small; text: qsTranslate("FriendsTable", "friendsSaveProgressText") }
            Cells {
                Button {
                    id: facebookLoginBtn
                    compact: true; kind: "blue"; icon: "link"
                    text: qsTranslate("FriendsTable", "friendsLogin")
                }
                Button {
                    id: signInWithAppleBtn
                    compact: true; kind: "secondary"; icon: "smartphone"
                    text: qsTranslate("FriendsTable", "friendsSignIn")
                }
            }
            Spinner { id: facebookConnectAnim; visible: false; size: 64 }
        }
        Stack {
            id: sectionPlayAFriendEmpty
            visible: false
            topPadding: 96
            spacing: 40

            EmptyState { icon: "group"; text: qsTranslate("FriendsTable", "friendsEmptyList") }
            Button { id: inviteButton; width: 440; text: qsTranslate("FriendsTable", "friendsInviteText") }
        }
        FriendListHeader { id: sectionSearched; text: qsTranslate("FriendsTable", "friendsSearchResults") }
        Stack {
            id: sectionSearchResultsEmpty
            visible: false
            topPadding: 200

            EmptyState { icon: "person_search"; text: qsTranslate("FriendsTable", "friendsSearchPlayerNotFound") }
        }
        Button {
            id: nextSearchBtn
            visible: false; compact: true; kind: "secondary"
            text: qsTranslate("FriendsTable", "friendsSearchBtnNext")
        }
    }

    overlay: [
        Tappable {
            id: dropDownMenu
            anchors.fill: parent
            visible: false
            pressedScale: 1

            Rectangle { anchors.fill: parent; color: Theme.alpha(Theme.dim, 0.6) }
            ListRow {
                id: manageBlockedFriendsButton
                x: (parent.width + strips.width) / 2 - width - Theme.margin
                y: strips.y
                width: 520
                icon: "block"
                highlighted: true
                chevron: true
                text: qsTranslate("FriendsTable", "friendsBtnManageBlockPlayers")
            }
        },
        Blocker { id: uiBlocker; visible: false },
        BusyOverlay { id: processingUi }
    ]
}
