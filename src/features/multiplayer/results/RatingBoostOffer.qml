import QtQuick

// More rating points for gems or a video.
Well {
    id: boostRoot

    property bool offered: true

    height: 136

    // The row makes way for the tooltip, which explains the row itself.
    Item {
        anchors.fill: parent
        visible: !boostTooltip.visible

        Art { x: 16; y: 32; size: 72; name: "RatingBooster"; opacity: boostRoot.offered && enabled ? 1 : 0.4 }
        // One line, which shrinks rather than wraps beside the buttons.
        Label {
            id: boostLabel
            x: 100
            width: boostButtons.x - x - 12
            height: parent.height
            bold: true
            size: Theme.small
            muted: !boostRoot.offered || !enabled
            text: qsTranslate("MultiplayerTable", "resultsBoostRating")
        }
        Line {
            id: boostButtons
            x: parent.width - width - 20
            y: 22

            Button {
                id: boostRatingButton
                width: 170
                compact: true
                kind: boostRoot.offered ? "blue" : "disabled"

                ShineSheen { id: boostSheen; visible: boostRoot.offered && enabled }
                Pulse { item: boostRatingButton; running: boostSheen.visible; alwaysRunToEnd: true }
            }
            VideoButton { id: boostVideoButton; width: 196; compact: true; kind: "gold" }
        }
    }
    InPlaceTooltip {
        id: boostTooltip
        text: qsTranslate("MultiplayerTable", "resultsRatingBoostTooltipFriendly")
    }
}
