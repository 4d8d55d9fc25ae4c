import QtQuick

// Nine chests and three keys.
Dialog {
    closable: false
    art: "Key"
    title: qsTranslate("MultiplayerTable", "bonusTitle")
    front: Particles { id: particles }

    Label { id: topPrizeText; rich: true; bold: true; color: Theme.gold }
    Item {
        width: parent.width
        height: 76

        CurrencyPill { id: keysPill; width: 170; art: "Key"; plus: false }
        Art { id: usedKey; x: 12; y: 10; size: 56; name: "Key"; opacity: 0 }
        CurrencyPill { id: coinsPill; anchors.right: parent.right; plus: false }
    }
    Cells { id: chestGrid; columns: 3 }
    Item {
        width: parent.width
        height: 208

        Line {
            id: invitation
            anchors.centerIn: parent
            spacing: 24

            Art { name: "Coach"; size: 160 }
            Label { width: 440; wrap: true; text: qsTranslate("MultiplayerTable", "bonusMessage") }
        }
        Chip { id: countDownTimer; anchors.horizontalCenter: parent.horizontalCenter; icon: "timer" }
        VideoButton {
            id: moreKeysButton
            anchors.bottom: parent.bottom
            width: parent.width
            text: qsTranslate("DynamicTable", "bonusGetMore")

            ShineSheen { id: moreKeysSheen; visible: parent.enabled }
        }
    }
    TextButton { id: declineButton; text: qsTranslate("GlobalTable", "btnDecline") }
}
