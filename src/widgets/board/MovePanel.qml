import QtQuick

// An arrow over the board with a bubble beside its tip, on the side that the arrow does not come from.
BoardLayer {
    default property alias content: moveBubble.data
    property real bubbleWidth
    property bool bubbleBelow: false

    visible: false

    BoardCell {
        id: moveSource
        Rectangle { anchors.fill: parent; color: Theme.alpha(Theme.coach, 0.31); border.color: Theme.coach; border.width: 6 }
    }
    BoardCell { id: moveTarget }
    BoardArrow { id: moveArrow; startColor: Theme.coachLight; color: Theme.coachDeep }
    BoardCell {
        id: sticker

        property alias source: stickerPiece.source
        property alias color: stickerBg.color

        visible: false
        Disc { id: stickerBg; anchors.fill: parent; anchors.margins: 4 }
        Art { id: stickerPiece; anchors.fill: parent; anchors.margins: 18 }
    }
    Card {
        id: moveBubble
        x: Math.max(12, Math.min(parent.width - width - 12, moveTarget.x + (moveTarget.width - width) / 2))
        y: parent.bubbleBelow ? moveTarget.y + moveTarget.height : moveTarget.y - height
        z: 1
        width: parent.bubbleWidth
        height: 104
        radius: Theme.radiusSmall
        visible: false
    }
    Item { id: fullScreenTap }
}
