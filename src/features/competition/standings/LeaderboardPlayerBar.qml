import QtQuick

// One player in a ranking, with the prize of the rank if it has one.
Rectangle {
    id: barRoot

    property int rank: 0
    property bool own: false
    property string text
    property string score
    property int trophies: 0
    property int gems: 0
    property bool withPrize: true
    // In the arena a rank's prize has a column for its chest, and may have no player yet.
    property bool withChest: false
    property bool withPlayer: true
    property string chest
    readonly property var medal: ["gold", "silver", "bronze"][rank - 1]

    width: Theme.cellWidth(parent, 896)
    height: 116
    radius: Theme.radiusSmall
    color: own ? Theme.blue : Theme.card
    border.color: Theme.gold
    border.width: own ? 3 : 0

    Art { x: 14; y: 22; size: 72; name: ({ gold: "Trophy", silver: "TrophySilver", bronze: "TrophyBronze" })[barRoot.medal] ?? "" }
    Label { x: 8; width: 84; height: parent.height; visible: !barRoot.medal; text: barRoot.rank; centered: true; bold: true; muted: !barRoot.own }
    // A place that nobody holds yet shows its rank, its prize and that it is open.
    Avatar { id: avatar; x: 100; y: 14; size: 88; visible: barRoot.withPlayer }
    Flag { id: flag; x: 206; anchors.verticalCenter: parent.verticalCenter; visible: !barRoot.withPrize }
    Label {
        x: !barRoot.withPlayer ? avatar.x : flag.visible ? flag.x + flag.width + 16 : flag.x
        width: (barRoot.withPlayer ? winnings.x : chestButton.x) - x - 12
        height: parent.height
        text: barRoot.text
        size: Theme.small
        bold: barRoot.withPlayer
        muted: !barRoot.withPlayer
    }
    Amount {
        id: winnings
        x: parent.width - width - (barRoot.withChest ? 272 : barRoot.withPrize ? 164 : 24)
        visible: barRoot.withPlayer
        anchors.verticalCenter: parent.verticalCenter
        art: barRoot.withPrize ? "Star" : "Coin"
        text: barRoot.score
        size: Theme.small
        color: Theme.gold
    }
    Tappable {
        id: chestButton
        x: parent.width - 248
        y: 10
        width: Theme.touch
        height: Theme.touch
        visible: barRoot.withChest && barRoot.chest !== ""
        Art { anchors.fill: parent; name: barRoot.chest }
    }
    Column {
        x: parent.width - 136
        anchors.verticalCenter: parent.verticalCenter
        visible: barRoot.withPrize
        spacing: 6

        Amount { visible: barRoot.trophies !== 0; art: "Trophy"; text: barRoot.trophies; size: Theme.small }
        Amount { visible: barRoot.gems !== 0; art: "Gem"; text: barRoot.gems; size: Theme.small; color: Theme.gem }
    }
}
