import QtQuick

// A full screen. Its children lie in a centred column of `contentWidth`, under the title bar if it has one. The column
// is the lobby's, so that the bars over a screen and its content line up on a wider window too.
Rectangle {
    id: pageRoot

    default property alias content: pageBody.data
    property alias actions: pageActions.data
    // Children that span the whole window, in front of the content: bottom bars and overlays.
    property alias overlay: pageOverlay.data
    property string title
    property bool titleBar: title !== ""
    property bool back: true
    property real contentWidth: Theme.columnWidth(width)

    anchors.fill: parent
    visible: false
    color: "transparent"

    // Up to the window's top: a strip that a game keeps for its banner while the banner is away shows the screen's own
    // background, not an empty band.
    Rectangle {
        id: pageBackground
        y: -Theme.reach(pageRoot)
        width: parent.width
        height: parent.height - y
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.backgroundTop }
            GradientStop { position: 1; color: Theme.backgroundBottom }
        }
    }
    Blocker {}
    Item {
        id: pageBody
        x: (parent.width - width) / 2
        y: pageRoot.titleBar ? Theme.titleBarHeight : 0
        width: pageRoot.contentWidth
        height: parent.height - y
    }
    Item {
        visible: pageRoot.titleBar
        x: pageBody.x
        y: 48
        width: pageBody.width
        height: Theme.touch

        // Made with the title bar, as the title: the lobby's and the loader's have none.
        Loader {
            x: 20
            active: pageRoot.titleBar
            sourceComponent: IconButton { id: backButton; visible: pageRoot.back; icon: "arrow_back" }
        }
        // Made with the title, so that a screen without one, the lobby's and the loader's, sets up no face for it.
        Loader {
            // Centred on the page for as long as the actions leave room for that.
            readonly property bool centered: pageActions.width < 220
            x: centered ? Math.max(132, pageActions.width + 36) : 132
            width: parent.width - x - Math.max(132, pageActions.width + 36)
            height: parent.height
            active: pageRoot.titleBar
            // Its own `centered` reads the loader's.
            sourceComponent: Heading {
                id: titleLabel
                width: parent?.width ?? 0
                height: parent?.height ?? 0
                text: pageRoot.title
            }
        }
        Line { id: pageActions; x: parent.width - width - 24; anchors.verticalCenter: parent.verticalCenter }
    }
    Item { id: pageOverlay; anchors.fill: parent }
}
