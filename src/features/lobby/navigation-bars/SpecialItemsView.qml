import QtQuick

Tappable {
    anchors.fill: parent
    reach: 8

    Line {
        anchors.verticalCenter: parent.verticalCenter
        spacing: 22
        scale: Math.min(1, parent.width / Math.max(1, width))
        transformOrigin: Item.Left
        Amount { id: ticketCount; art: "Ticket"; size: Theme.small }
        Amount { id: ratingBoosterCount; art: "RatingBooster"; size: Theme.small }
        Amount { art: "Key"; text: "∞"; size: Theme.small }
        Amount { art: "Hint"; text: "∞"; size: Theme.small }
    }
}
