import QtQuick

Dialog {
    icon: "auto_awesome"
    tint: Theme.purple
    closable: false
    title: qsTranslate("ThemesTable", "newSetsTitle")
    subtitle: qsTranslate("ThemesTable", "newSetsMessage")

    Item {
        width: parent.width
        height: 360
        Art { x: 10; y: 70; size: 240; rotation: -10; name: "skins/SkinMarble/Icon" }
        Art { x: parent.width - 250; y: 70; size: 240; rotation: 10; name: "skins/SkinForest/Icon" }
        Art { anchors.centerIn: parent; size: 300; name: "skins/SkinRoyal/Icon" }
    }
    Button { id: buyNowButton; text: qsTranslate("ThemesTable", "newSetsShow") }
    TextButton { id: noThanksButton; text: qsTranslate("ThemesTable", "newSetsDecline") }
}
