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

        Art { x: 20; y: 24; size: 88; name: "RatingBooster"; opacity: boostRoot.offered && enabled ? 1 : 0.4 }
        Label {
            x: 124
            width: boostButtons.x - x - 12
            height: parent.height
            bold: true
            wrap: true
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
                width: 180
                compact: true
                kind: boostRoot.offered ? "blue" : "disabled"

                ShineSheen { id: boostSheen; visible: boostRoot.offered && enabled }
                Pulse { item: boostRatingButton; running: boostSheen.visible; alwaysRunToEnd: true }
            }
            VideoButton { id: boostVideoButton; width: 210; compact: true; kind: "gold" }
        }
    }
    InPlaceTooltip {
        id: boostTooltip
        text: qsTranslate("MultiplayerTable", "resultsRatingBoostTooltipFriendly")
    }
}
