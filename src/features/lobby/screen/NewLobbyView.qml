import QtQuick

// The frame of the home screen. Its bars and cards are views of their own, which go into the named places.
Page {
    id: lobbyRoot

    contentWidth: Theme.columnWidth(width)
    overlay: Item { objectName: "lobbyOverlay"; anchors.fill: parent }

    // Of the neighbours only a sliver of their edge shows, so that no half card with cut titles stands beside the
    // card in view.
    Carousel {
        id: carousel
        width: parent.width
        pageWidth: width - 152
        height: Math.min(1320, lobbyTicker.y - lobbyHeader.y - lobbyHeader.height - 40)
        y: (lobbyHeader.y + lobbyHeader.height + lobbyTicker.y + 8 - height) / 2
        pagesName: "lobbyCards"
    }
    Item {
        id: lobbyTicker
        visible: !startMatchOnboarding.visible
        x: Theme.margin
        y: parent.height - Theme.bottomBarHeight - height - 28
        width: parent.width - 2 * x
        height: 160
    }
    Column { id: lobbyHeader; x: Theme.margin; y: Theme.titleBarHeight; width: parent.width - 2 * x; spacing: 16 }

    // Points at the play button of the card in view: the hand on the button, the bubble up at it from the ticker's
    // place, which the ticker leaves while they show.
    Item {
        id: startMatchOnboarding
        x: parent.width / 2
        y: carousel.y + carousel.pageHeight - 120
        visible: false

        Item {
            id: startMatchOnboardingBubble
            y: lobbyTicker.y - startMatchOnboarding.y
            Tooltip {
                x: -width / 2
                width: lobbyTicker.width
                height: lobbyTicker.height
                pointer: "up"
                fitted: true
                visible: true
                tappable: false
                text: qsTranslate("LobbyTable", "startMatchTooltip")
            }
        }
        Icon { id: startMatchOnboardingHand; x: 130; y: -20; name: "touch_app"; size: 150; style: Text.Outline; styleColor: Theme.dim }
    }
}
