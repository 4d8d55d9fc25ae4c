import QtQuick

Dialog {
    art: "Puzzle"
    title: qsTranslate("LobbyPopupsTable", "warmupPuzzleSolved")
    overlay: Tooltip {
        id: noVideoTooltip
        anchors.horizontalCenter: parent.horizontalCenter
        y: prizes.parent.y + prizes.height - 132 - height - 20
        text: qsTranslate("GlobalTable", "globalNoAdTooltip")
    }

    Item {
        id: prizes
        width: parent.width
        height: 580

        Showcase { id: coin; y: 40; anchors.horizontalCenter: parent.horizontalCenter; name: "Coins3"; size: 330 }
        Heading { id: coinsAmountText; y: 500; width: parent.width; centered: true; size: Theme.hero; color: Theme.gold }

        Item {
            id: gift
            anchors.fill: parent

            Showcase { id: chest; anchors.horizontalCenter: parent.horizontalCenter; name: "chests/WarmupPuzzle"; rays: true }
            Button {
                id: showVideoButton
                anchors.bottom: parent.bottom
                width: parent.width
                video: true
                text: qsTranslate("LobbyPopupsTable", "warmupPuzzleGift")
            }
        }
    }
    Chip { id: expiresInPanel; icon: "timer" }
}
