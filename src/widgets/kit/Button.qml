import QtQuick

// The raised button. `kind` names one of Theme.faces.
Tappable {
    id: buttonRoot

    property string kind: "green"
    property string icon
    property string art
    property string price
    property string currency: "Gem"
    property bool video: false
    property bool busy: false
    property bool compact: false
    property int size: compact ? 34 : 46
    readonly property var face: Theme.faces[enabled ? kind : "disabled"]
    readonly property real lip: compact ? 7 : 10

    width: Theme.cellWidth(parent, compact ? 240 : 640)
    height: compact ? Theme.touch : 132
    tappable: !busy
    pressedScale: 0.985

    Rectangle {
        y: buttonRoot.lip
        width: parent.width
        height: parent.height - y
        radius: buttonFace.radius
        color: buttonRoot.face.lip
    }

    Rectangle {
        id: buttonFace
        y: buttonRoot.pressed ? buttonRoot.lip - 2 : 0
        width: parent.width
        height: parent.height - buttonRoot.lip
        radius: buttonRoot.compact ? Theme.radiusSmall : Theme.radius
        gradient: Gradient {
            GradientStop { position: 0; color: buttonRoot.pressed ? buttonRoot.face.bottom : buttonRoot.face.top }
            GradientStop { position: 1; color: buttonRoot.face.bottom }
        }

        Line {
            anchors.centerIn: parent
            visible: !buttonRoot.busy
            spacing: buttonRoot.compact ? 10 : 18
            // Content that is too long shrinks as a whole, so that icon, text and price stay in proportion.
            scale: Math.min(1, (parent.width - 40) / Math.max(1, width))

            Loader {
                active: buttonRoot.video || buttonRoot.icon !== "" || buttonRoot.art !== ""
                visible: active
                sourceComponent: Symbol {
                    icon: buttonRoot.video ? "smart_display" : buttonRoot.icon
                    art: buttonRoot.art
                    size: buttonRoot.size * 1.25
                    color: buttonRoot.face.text
                }
            }
            Label {
                visible: text !== ""
                text: buttonRoot.text
                size: buttonRoot.size
                font.weight: Font.Bold
                color: buttonRoot.face.text
            }
            Loader {
                active: buttonRoot.price !== ""
                visible: active
                sourceComponent: Chip {
                    art: buttonRoot.currency
                    text: buttonRoot.price
                    size: buttonRoot.size * 0.9
                    color: buttonRoot.text || buttonRoot.kind === "blue" ? Theme.alpha(Theme.shadow, 0.31) : "transparent"
                    textColor: buttonRoot.face.text
                }
            }
        }

        // Named by its file, so that the spinner and the shapes it draws with are read when a button first waits,
        // not with every layout that holds a button.
        Loader {
            anchors.centerIn: parent
            active: buttonRoot.busy
            source: "Spinner.qml"
            onLoaded: {
                item.size = Qt.binding(() => buttonRoot.size * 1.3);
                item.color = Qt.binding(() => buttonRoot.face.text);
            }
        }
    }
}
