import QtQuick

LeagueCard {
    id: tierRoot
    property bool mine: false
    // The league's badge, in the picture's place on the cards of the leagues that are not the player's.
    property url badge

    height: 400
    border.color: mine ? leagueColor : Qt.lighter(tint, 1.2)
    border.width: mine ? 8 : 2

    Art { id: trophyImage; x: 32; anchors.verticalCenter: parent.verticalCenter; size: 260 }
    Stack {
        x: 320
        y: 48
        width: 370
        centered: false
        spacing: 10
        Heading {
            id: leagueTitle
            size: Theme.heading
            color: Qt.lighter(tierRoot.leagueColor, 1.15)
            font.capitalization: Font.AllUppercase
        }
        Amount { id: qualification; art: "Trophy"; size: Theme.small }
    }
    Avatar {
        id: tierPicture
        x: parent.width - width - 40
        y: 36
        size: 136
        color: Theme.well
        Art { anchors.centerIn: parent; size: 92; source: tierRoot.badge; visible: !tierRoot.mine }
        Chip {
            id: youMark
            visible: tierRoot.mine
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom }
            text: qsTranslate("TournamentsTable", "youCap")
            size: Theme.tiny
            color: Theme.green
        }
    }
    Well {
        x: 320
        y: 224
        width: parent.width - x - 32
        height: 144
        radius: Theme.radiusSmall
        Art { id: chestImage; x: 16; anchors.verticalCenter: parent.verticalCenter; size: 120 }
        Label { id: dailyChest; x: 152; y: 22; width: parent.width - x - 16; size: Theme.small; bold: true }
        Line {
            x: 152
            y: 78
            spacing: 28
            Amount { id: dailyCoins; size: Theme.small; color: Theme.gold }
            Amount { id: dailyGems; art: "Gem"; size: Theme.small }
        }
    }
}
