import QtQuick

// One of the two chess sets that a new player chooses between.
Tappable {
    id: root

    property string skin

    width: 420
    height: 600

    Art { id: glow; anchors.centerIn: parent; name: "Glow"; size: 760 }
    Card {
        anchors.fill: parent
        radius: Theme.radiusLarge

        Art { anchors.horizontalCenter: parent.horizontalCenter; y: 36; size: 348; name: "skins/" + root.skin + "/Board" }
        Line {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 230
            spacing: -70

            Art { size: 230; name: "skins/" + root.skin + "/wK" }
            Art { size: 230; name: "skins/" + root.skin + "/bQ" }
        }
        Heading { y: 490; width: parent.width; centered: true; text: root.text }
    }
    Disc {
        id: tick
        x: parent.width - 76
        y: -28
        width: 104
        height: 104
        color: Theme.green

        Icon { anchors.centerIn: parent; name: "check"; size: 72 }
    }
}
