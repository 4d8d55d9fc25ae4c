import QtQuick

Page {
    title: qsTranslate("ProfileTable", "profileTitle")
    actions: [
        IconButton { id: shareButton; icon: "share"; size: 52 },
        IconButton { id: supportButton; icon: "help"; size: 52 },
        IconButton { id: settingsButton; icon: "settings"; size: 52 }
    ]
    overlay: BusyOverlay { id: processingUi }

    component Figure: Well {
        id: figureRoot
        property string key
        property string text
        property string art
        property color valueColor: Theme.text
        height: 168
        radius: Theme.radiusSmall
        Stack {
            x: 8
            y: 32
            width: parent.width - 16
            spacing: 8
            Caption { text: qsTranslate("ProfileTable", figureRoot.key) }
            Amount { art: figureRoot.art; text: figureRoot.text; size: Theme.body; color: figureRoot.valueColor }
        }
    }
    component Section: Panel {
        id: sectionRoot
        property string key
        padding: 24
        spacing: 16
        centered: false
        Label { leftPadding: 8; text: qsTranslate("ProfileTable", sectionRoot.key); bold: true }
    }

    ScrollList {
        anchors.fill: parent
        spacing: 24

        HeroCard {
            height: 320
            radius: Theme.radius
            Tappable {
                id: profilePicButton
                x: 36
                anchors.verticalCenter: parent.verticalCenter
                width: 220
                height: 220
                Avatar { id: profilePic; size: parent.width }
                Disc {
                    anchors { right: parent.right; bottom: parent.bottom }
                    width: 72
                    height: 72
                    color: Theme.green
                    Icon { anchors.centerIn: parent; name: "photo_camera"; size: 42 }
                }
            }
            Item {
                x: 288
                y: 24
                width: parent.width - x - 20
                height: 108
                Heading { id: playerName; visible: !nameInput.visible; width: parent.width - 104; height: parent.height }
                IconButton { id: nameEditButton; visible: !nameInput.visible; anchors.right: parent.right; y: 6; icon: "edit"; size: 48 }
                TextField { id: nameInput; visible: false; width: parent.width }
            }
            Line {
                x: 288
                y: 138
                Flag { id: countryFlag }
                Label { id: country; width: 480; size: Theme.small }
            }
            Caption { id: playingSince; x: 288; y: 190 }
            Tappable {
                id: copyTagButton
                x: 288
                y: 236
                width: tagLine.width
                height: 60
                reach: 18
                Line {
                    id: tagLine
                    anchors.verticalCenter: parent.verticalCenter
                    Caption { text: qsTranslate("ProfileTable", "profileTag") }
                    Label { id: playerTag; size: Theme.small; bold: true }
                    Icon { name: "content_copy"; size: 36; color: Theme.gem }
                }
            }
            Chip {
                id: copiedBadge
                x: parent.width - width - 24
                y: 242
                visible: false
                icon: "check"
                color: Theme.green
                text: qsTranslate("ProfileTable", "profileClipboardText")
            }
        }
        Section {
            key: "profileCareerTitle"
            Cells {
                spacing: 12
                Figure { id: league; key: "profileDialogLeague" }
                Figure { id: trophies; key: "profileChampionshipTrophies"; art: "Trophy" }
                Figure { id: winnings; key: "profileDialogWinnings"; art: "Coin" }
            }
        }
        Section {
            key: "profileOnlineTitle"
            Cells {
                spacing: 12
                Figure { id: onlineWinPct; key: "profileOnlineWinPct"; valueColor: Theme.gold }
                Figure { id: onlineWon; key: "profileOnlineWon"; valueColor: Theme.lime }
                Figure { id: onlineLost; key: "profileOnlineLost"; valueColor: Theme.coral }
                Figure { id: onlineDrawn; key: "profileOnlineDrawn" }
                Figure { id: onlineTotal; key: "profileOnlineTotal" }
            }
        }
        Section {
            key: "profileDifficultyBeaten"
            Cells { id: computerStars; spacing: 4 }
            Line {
                leftPadding: 8
                spacing: 40
                Amount { art: "Star"; text: qsTranslate("ProfileTable", "profileLegendGold"); size: Theme.small; color: Theme.muted }
                Amount { art: "StarSilver"; text: qsTranslate("ProfileTable", "profileLegendSilver"); size: Theme.small; color: Theme.muted }
            }
        }
        // Opens a band above the section for its tooltip, which points down at the info button.
        Item {
            width: parent.cellWidth
            height: socialSection.y + socialSection.height
            Section {
                id: socialSection
                y: infoTooltip.visible ? infoTooltip.height + 32 : 0
                width: parent.width
                key: "profileSocialTitle"
                Cells {
                    spacing: 12
                    Figure { id: socialLevel; key: "profileSocialLevel" }
                    Figure { id: starsReceived; key: "profileSocialReceived"; art: "Like" }
                    Figure { id: starsSent; key: "profileSocialSent"; art: "Like" }
                }
            }
            IconButton { id: infoButton; x: parent.width - width - 8; y: socialSection.y; icon: "info_outline"; size: 48; color: Theme.muted }
            Tooltip {
                id: infoTooltip
                x: parent.width - width
                width: 640
                animate: false
                pointerX: width - 56
                disableObjAfterSeconds: 6
                text: qsTranslate("ProfileTable", "profileSocialInfo")
            }
        }
        ListRow { id: selectedTheme; detail: qsTranslate("ProfileTable", "profileDialogChessSet") }
    }
}
