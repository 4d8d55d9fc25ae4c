import QtQuick

// A panel of the carousel: a title on top, its children stacked at the foot, and `hero` in the room between them.
HeroCard {
    id: cardRoot
    default property alias controls: cardControls.data
    property alias hero: cardHero.data
    // Children placed freely over the card.
    property alias overlay: cardOverlay.data
    property string title
    property string subtitle
    property string art
    readonly property real heroSize: Math.min(480, cardHero.height)
    // The room between the title and the controls, where nothing is written.
    readonly property Item heroArea: cardHero
    // Set from the first time that more of the card than its edge beside the card in the middle may be in sight, for
    // parts that are made only then.
    property bool seen: false
    readonly property bool inSight: {
        // It lies among the carousel's pages, or in a place of its own there.
        const index = parent && parent.pageIndex !== undefined ? parent.pageIndex : Positioner.index
        for (let above = parent; above; above = above.parent) {
            if (above.pageRow !== undefined) return above.inSight(index)
        }
        return false
    }
    onInSightChanged: if (inSight) seen = true
    Component.onCompleted: if (inSight) seen = true

    height: parent.height

    Item {
        id: cardHero
        anchors { top: cardHeader.bottom; bottom: cardControls.top; topMargin: 8; bottomMargin: 12 }
        width: parent.width

        Art { id: glow; anchors.centerIn: parent; name: "Glow"; size: cardRoot.heroSize * 1.2; opacity: 0 }
        Halo { anchors.centerIn: parent; size: cardRoot.heroSize; visible: cardRoot.art !== "" }
        Art { anchors.centerIn: parent; name: cardRoot.art; size: cardRoot.heroSize * (cardRoot.art === "Pieces" ? 1.12 : 0.8) }
    }
    Stack {
        id: cardHeader
        y: 40
        spacing: 4
        width: parent.width
        Heading { width: 580; text: cardRoot.title; size: Theme.title }
        Caption { width: 720; text: cardRoot.subtitle; size: Theme.small }
    }
    Stack {
        id: cardControls
        x: 64
        y: parent.height - height - 48
        width: parent.width - 2 * x
        spacing: 16
    }
    Item { id: cardOverlay; anchors.fill: parent }
}
