import QtQuick

// The opponent's offer with its two answers, or a line on the player's own.
Card {
    id: offerRoot

    property alias text: drawOfferText.text
    property bool asking: false

    width: parent.width
    height: asking ? 112 : 84
    visible: false
    border.color: asking ? Theme.gold : Theme.edge

    Blocker {}
    Label {
        id: drawOfferText
        x: 28
        width: (offerRoot.asking ? offerButtons.x - 12 : parent.width - x) - x
        height: parent.height
        centered: !offerRoot.asking
        wrap: true
        size: Theme.small
        bold: true
    }
    Cells {
        id: offerButtons
        x: parent.width - width - 14
        anchors.verticalCenter: parent.verticalCenter
        width: 460
        spacing: 16
        visible: offerRoot.asking

        Button { id: drawOfferRejectButton; compact: true; kind: "secondary"; text: qsTranslate("GlobalTable", "btnDecline") }
        Button { id: drawOfferAcceptButton; compact: true; text: qsTranslate("GlobalTable", "btnAccept") }
    }
}
