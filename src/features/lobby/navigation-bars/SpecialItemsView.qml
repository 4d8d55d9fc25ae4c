import QtQuick

Tappable {
    anchors.fill: parent
    reach: 8

    Line {
        anchors.verticalCenter: parent.verticalCenter
        spacing: 22
        scale: Math.min(1, parent.width / Math.max(1, width))
        transformOrigin: Item.Left
        Amount { id: ticketCount; art: "Ticket"; size: 30 }
        Amount { id: ratingBoosterCount; art: "RatingBooster"; size: 30 }
        Amount { art: "Key"; text: "∞"; size: 30 }
        Amount { art: "Hint"; text: "∞"; size: 30 }
    }
}
