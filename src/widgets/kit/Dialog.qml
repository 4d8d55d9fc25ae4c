import QtQuick

// A card over a dimmed backdrop, as tall as the stack of its children.
Popup {
    id: dialogRoot

    default property alias body: dialogStack.data
    // Children placed freely over the card, such as tooltips and ribbons.
    property alias overlay: dialogCard.data
    property alias spacing: dialogStack.spacing
    property string title
    property string subtitle
    // A title that holds a player's text, which may be long, takes more lines rather than losing its end.
    property bool titleWraps: false
    property string icon
    property string art
    property string kind: art ? "secondary" : "gold"
    // The colour at the top of the card.
    property color tint: Theme.card
    property bool closable: true
    property real cardWidth: 832
    property real padding: 64
    readonly property bool crowned: icon !== "" || art !== ""

    Card {
        id: dialogCard
        anchors.centerIn: parent
        width: dialogRoot.cardWidth
        height: dialogStack.y + dialogStack.height + dialogRoot.padding
        radius: Theme.radiusLarge
        gradient: Qt.colorEqual(dialogRoot.tint, Theme.card) ? null : dialogTint

        Gradient {
            id: dialogTint
            GradientStop { position: 0; color: dialogRoot.tint }
            GradientStop { position: 1; color: Theme.card }
        }

        Loader {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -height / 2
            active: dialogRoot.crowned
            sourceComponent: Medallion { icon: dialogRoot.icon; art: dialogRoot.art; kind: dialogRoot.kind }
        }
        Stack {
            id: dialogHeader
            x: dialogRoot.padding
            y: dialogRoot.crowned ? 124 : 56
            width: parent.width - 2 * x
            spacing: 12

            Heading {
                id: titleLabel
                visible: text !== ""
                width: parent.width - (dialogRoot.closable && !dialogRoot.crowned ? 96 : 0)
                text: dialogRoot.title
                size: Theme.title
                wrap: dialogRoot.titleWraps
            }
            Paragraph { id: subtitleLabel; visible: text !== ""; text: dialogRoot.subtitle }
        }
        Stack {
            id: dialogStack
            x: dialogRoot.padding
            y: dialogHeader.y + dialogHeader.height + 40
            width: dialogHeader.width
            spacing: 28
        }
        Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
            y: dialogRoot.crowned ? -height / 2 : 14
            visible: Theme.waiting
            size: dialogRoot.crowned ? 228 : 52
            thickness: dialogRoot.crowned ? 14 : 6
            color: Theme.gold
        }
        IconButton {
            id: closeButton
            x: parent.width - width - 14
            y: 14
            visible: dialogRoot.closable
            icon: "close"
            size: 52
            color: Theme.muted
        }
    }
}
