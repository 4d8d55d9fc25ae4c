import QtQuick

// The frame of the home screen. Its bars and cards are views of their own, which go into the named places.
Page {
    id: lobbyRoot

    // The band that the hero of every card leaves free, in the page's coordinates: what flies across the lobby keeps
    // to it, so that it crosses nothing to read or tap whichever card is in view.
    readonly property var sky: {
        let top = 0, bottom = carousel.pageHeight
        const pages = carousel.pageRow.children
        for (let i = 0; i < pages.length; ++i) {
            const page = pages[i]
            if (!page.visible || !page.heroArea) continue
            top = Math.max(top, page.heroArea.y)
            bottom = Math.min(bottom, page.heroArea.y + page.heroArea.height)
        }
        return { top: carousel.y + top, height: Math.max(0, bottom - top) }
    }

    // The bars and tiles span the window; the cards keep the lobby's column.
    contentWidth: width

    overlay: Item {
        readonly property var sky: lobbyRoot.sky

        objectName: "lobbyOverlay"
        anchors.fill: parent
    }

    // Where the column fills the window, only a sliver of each neighbour's edge shows, so that no half card with cut
    // titles stands beside the card in view. A wider window has no room for a whole neighbour, so there the
    // neighbours wait a margin beyond its edges and slide in whole with a swipe.
    Carousel {
        id: carousel
        readonly property real column: Theme.columnWidth(parent.width)
        width: parent.width
        pageWidth: column - 152
        spacing: column < width ? (width - pageWidth) / 2 + Theme.margin : 24
        height: Math.min(1320, lobbyTicker.y - lobbyHeader.y - lobbyHeader.height - 40)
        y: (lobbyHeader.y + lobbyHeader.height + lobbyTicker.y + 8 - height) / 2
        pagesName: "lobbyCards"

        // Each card has a place of its own in the carousel's order, which a card made after the lobby shows (one
        // that lies beyond the edges at first) takes when it comes, and which the dots count from the start. The
        // cross-promotion's place shows once the lobby has added that card.
        CardPlace { objectName: "speedChessCardPlace"; standIn: Theme.wine }
        CardPlace { objectName: "careerCardPlace" }
        CardPlace { objectName: "computerCardPlace"; standIn: Theme.teal }
        CardPlace { objectName: "lessonCardPlace" }
        CardPlace { objectName: "friendsCardPlace" }
        CardPlace { objectName: "crossPromoCardPlace"; visible: false }
    }
    component CardPlace: Item {
        id: placeRoot
        // The tint of a card made after the lobby shows, of which only an edge shows at first: the card's face stands
        // in for it until it comes, the same beside the card in the middle.
        property color standIn: "transparent"
        readonly property Item card: {
            for (let i = 0; i < children.length; ++i)
                if (children[i].heroArea !== undefined) return children[i]
            return null
        }
        readonly property real cellWidth: width
        readonly property int pageIndex: Positioner.index
        readonly property Item heroArea: card ? card.heroArea : null

        width: parent ? parent.cellWidth : 0
        height: parent ? parent.height : 0

        Loader {
            active: !placeRoot.card && placeRoot.standIn.a > 0
            visible: active
            sourceComponent: HeroCard { width: placeRoot.width; height: placeRoot.height; tint: placeRoot.standIn }
        }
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
    // place, which the ticker leaves while they show. Made when it first shows, in a new player's first lobby.
    Loader {
        id: startMatchOnboarding
        x: parent.width / 2
        y: carousel.y + carousel.pageHeight - 120
        visible: false
        active: false
        sourceComponent: Item {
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
}
