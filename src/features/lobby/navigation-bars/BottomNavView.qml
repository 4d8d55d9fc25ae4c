import QtQuick

BottomBar {
    // Its four buttons, each at most a bar's cell wide.
    columnWidth: Math.min(width, 4 * Theme.barCellWidth)
    visible: false

    BarButton { id: homeButton; icon: "home"; text: qsTranslate("GlobalTable", "navHome"); tappable: !selected }
    BarButton { id: friendsButton; icon: "group"; text: qsTranslate("GlobalTable", "navFriends"); tappable: !selected }
    BarButton {
        id: inventoryButton
        icon: "inventory_2"
        text: qsTranslate("GlobalTable", "navChessSets")
        tappable: !selected
        Badge { id: inventoryAlert; x: parent.width / 2 + 20; y: 26 }
    }
    BarButton {
        id: shopButton
        icon: "storefront"
        text: qsTranslate("GlobalTable", "navShop")
        tappable: !selected
        showsIcon: !freeCoins.visible

        // Within the bar, in the place of its own icon, which makes way: above the bar it would cover what the screen
        // shows there, and over the icon it would hide it.
        Disc {
            id: freeCoins
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height / 2 - 30 - height / 2
            width: 160
            height: 48
            visible: false
            color: Theme.red
            Label { id: coinsTxt; x: 16; width: 98; height: parent.height; size: Theme.tiny; bold: true }
            Label { id: freeTxt; x: 48; width: 98; height: parent.height; size: Theme.tiny; bold: true; horizontalAlignment: Text.AlignRight }
            Art { id: coinImg; anchors.centerIn: parent; name: "Coin"; size: 42 }
            ShineSheen { id: freeCoinsSheen; playOnStart: false }
        }
    }
}
