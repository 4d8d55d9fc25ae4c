import QtQuick

Dialog {
    component FriendlyButton: Button {
        property int minutes
        kind: "blue"
        size: Theme.body
        text: qsTranslate("DynamicTable", "friendsGameMode").replace("{0}", minutes)
    }

    title: qsTranslate("FriendsTable", "friendsStartGameTitle")
    spacing: 20

    Avatar { id: opponentAvatar; size: 200 }
    Stack {
        spacing: 8
        Heading { id: opponentName }
        Line {
            Flag { id: opponentFlag; visible: source.toString() !== "" }
            Label { id: opponentRating; muted: true }
        }
    }
    Caption { topPadding: 16; text: qsTranslate("FriendsTable", "friendsStartGameFriendly") }
    Cells {
        FriendlyButton { id: confirmFriendly1MinGameBtn; minutes: 1 }
        FriendlyButton { id: confirmFriendly3MinGameBtn; minutes: 3 }
        FriendlyButton { id: confirmFriendly5MinGameBtn; minutes: 5; kind: "green" }
    }
    Cells {
        FriendlyButton { id: confirmFriendly10MinGameBtn; minutes: 10 }
        FriendlyButton { id: confirmFriendly30MinGameBtn; minutes: 30 }
    }
}
