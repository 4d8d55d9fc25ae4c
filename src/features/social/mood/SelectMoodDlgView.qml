import QtQuick

Dialog {
    id: moodRoot
    property bool unlocked: false
    property bool fromLobby: true
    property int selected: 0

    component Mood: Tappable {
        id: moodTile
        property int number
        property string name
        property bool locked: false
        property bool chosen: false

        objectName: "mood" + number
        width: Theme.cellWidth(parent, 220)
        height: 184
        Well { anchors.fill: parent; border.width: moodTile.chosen ? 4 : 0; border.color: Theme.gold }
        Art { anchors.centerIn: parent; size: 136; name: "moods/" + moodTile.name; opacity: moodTile.locked ? 0.45 : 1 }
        Art { x: parent.width - 72; y: parent.height - 72; size: 60; name: "Lock"; visible: moodTile.locked }
    }

    art: "moods/Smile"
    title: qsTranslate("LobbyPopupsTable", "selectMoodTitle")
    spacing: 20

    Caption { bold: true; text: qsTranslate("GlobalTable", "globalFreeCap") }
    Cells {
        Mood { number: 1; name: "Smile"; chosen: moodRoot.selected === number }
        Mood { number: 2; name: "Smirk"; chosen: moodRoot.selected === number }
    }
    Caption { bold: true; color: Theme.gold; topPadding: 12; text: qsTranslate("GlobalTable", "globalPremiumCap") }
    Cells {
        id: premiumMoods
        columns: 3
        Mood { number: 3; name: "Geek"; locked: !moodRoot.unlocked; chosen: moodRoot.selected === number }
        Mood { number: 4; name: "Cool"; locked: !moodRoot.unlocked; chosen: moodRoot.selected === number }
        Mood { number: 5; name: "Devil"; locked: !moodRoot.unlocked; chosen: moodRoot.selected === number }
        Mood { number: 6; name: "Lol"; locked: !moodRoot.unlocked; chosen: moodRoot.selected === number }
        Mood { number: 7; name: "Wink"; locked: !moodRoot.unlocked; chosen: moodRoot.selected === number }
        Mood { number: 8; name: "Goofy"; locked: !moodRoot.unlocked; chosen: moodRoot.selected === number }
    }
    Paragraph { id: enjoyText; visible: moodRoot.fromLobby; opacity: lockedTooltip.visible ? 0 : 1; text: qsTranslate("LobbyPopupsTable", "selectMoodEnjoyText") }
    Paragraph {
        id: unlockExplanation
        visible: !moodRoot.fromLobby && !moodRoot.unlocked
        opacity: lockedTooltip.visible ? 0 : 1
        text: qsTranslate("LobbyPopupsTable", "selectMoodUnlockInLobby")
    }
    Button {
        id: unlockButton
        visible: moodRoot.fromLobby && !moodRoot.unlocked
        video: true
        text: qsTranslate("GlobalTable", "btnUnlock")

        InPlaceTooltip { id: noAdTooltip; text: qsTranslate("GlobalTable", "globalNoAdTooltip") }
    }

    // In the place of the line below the premium moods, which makes way, pointing up at them.
    readonly property Item noteBelowMoods: enjoyText.visible ? enjoyText : unlockExplanation
    overlay: Tooltip {
        id: lockedTooltip
        x: noteBelowMoods.parent.x + noteBelowMoods.x
        y: noteBelowMoods.parent.y + noteBelowMoods.y
        width: noteBelowMoods.width
        height: noteBelowMoods.height + moodRoot.spacing - 4
        pointer: "up"
        fitted: true
        text: qsTranslate("LobbyPopupsTable", "selectMoodEmojiLocked")
    }
}
