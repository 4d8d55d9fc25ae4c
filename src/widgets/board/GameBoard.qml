import QtQuick

// The board between the two players' bars and captured pieces, as large as the room between the screen's bars allows.
// Children lie over the pieces. Put it first in its screen: only what lies in front of it keeps a tap from it.
Item {
    id: gameBoardRoot

    default property alias overBoard: gameBoardOverlay.data
    property alias opponentTrailing: opponentBar.trailing
    property alias playerTrailing: playerBar.trailing
    property alias overOpponentAvatar: opponentBar.overAvatar
    property alias overPlayerAvatar: playerBar.overAvatar
    property bool showBars: true
    // While something that speaks from the opponent's bar lies over the opponent's captured pieces, they make way.
    property bool opponentStripMakesWay: false
    readonly property real barsHeight: 2 * (playerBar.height + playerStrip.height)
    readonly property real room: parent.height - Theme.titleBarHeight - Theme.bottomBarHeight - Theme.margin

    x: (parent.width - width) / 2
    y: Theme.titleBarHeight + (room - height) / 2 + Theme.margin / 2
    width: Math.floor(Math.min(parent.width, 960 * 1.3, room - barsHeight) / 8) * 8
    height: width + barsHeight

    // Reaches beyond the window: a press here that nothing in front takes is a tap off the board.
    Item { id: tapOff; anchors.centerIn: parent; width: 8000; height: 8000 }
    Item {
        anchors.fill: parent
        visible: gameBoardRoot.showBars

        CapturedStrip { id: opponentStrip; width: parent.width; opacity: gameBoardRoot.opponentStripMakesWay ? 0 : 1 }
        PlayerBar { id: opponentBar; y: opponentStrip.height; width: parent.width }
        PlayerBar { id: playerBar; y: playerStrip.y - height; width: parent.width }
        CapturedStrip { id: playerStrip; y: parent.height - height; width: parent.width }
    }
    ChessBoard {
        id: chessboard
        y: gameBoardRoot.barsHeight / 2
        width: parent.width

        CoachView { id: coachView }
        StrengthAnim { id: strengthPanel }
        BoardLayer { id: gameBoardOverlay }
    }
}
