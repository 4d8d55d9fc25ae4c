import QtQuick

// A speech bubble. `pointer` is the side that its tip is on ("down", "up" or "none").
Tappable {
    id: tipRoot

    property string pointer: "down"
    property real pointerX: width / 2
    property color color: Theme.text
    property int size: 30
    // Given a height by where it stands, the text shrinks to fit it.
    property bool fitted: false
    // Read by the C++ handle: whether it bobs, when it stops bobbing and when it hides itself (0 is never).
    property bool animate: true
    property real disableAfterSeconds: 0
    property real disableObjAfterSeconds: 3
    property real bob: 0
    // Tells the automation what to check: a tooltip hides nothing that the player could tap or read.
    property bool tooltip: true

    width: 480
    height: fitted ? Theme.touch : (tipBody.item ? tipBody.item.textHeight : 0) + 44
    visible: false
    z: 10
    transform: Translate { y: -tipRoot.bob }

    // Hidden, it makes nothing: each size that a text is laid out at is a face of the font to set up.
    Loader {
        id: tipBody
        anchors.fill: parent
        active: tipRoot.visible
        sourceComponent: Item {
            readonly property real textHeight: tipLabel.implicitHeight

            Rectangle {
                visible: tipRoot.pointer !== "none"
                x: tipRoot.pointerX - 16
                y: tipRoot.pointer === "up" ? -12 : parent.height - 20
                width: 32
                height: 32
                radius: 5
                rotation: 45
                antialiasing: true
                color: tipRoot.color
            }
            Rectangle { anchors.fill: parent; radius: Theme.radiusSmall; color: tipRoot.color }
            Label {
                id: tipLabel
                anchors.centerIn: parent
                width: tipRoot.width - 48
                // Its lines' own height, unless it fits them to the tooltip's: a height once given and then taken
                // back would stay, and its lines would stand off the middle of a bubble that no longer fits them.
                height: tipRoot.fitted ? tipRoot.height - 16 : implicitHeight
                fontSizeMode: tipRoot.fitted ? Text.Fit : Text.FixedSize
                text: tipRoot.text
                size: tipRoot.size
                bold: true
                wrap: true
                centered: true
                color: Theme.backgroundTop
            }
        }
    }
}
