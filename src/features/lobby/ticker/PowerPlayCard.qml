import QtQuick

// Free power play, won: the card that the ticker plays in its stage, made the first time that it plays.
HeroCard {
    anchors.fill: parent
    tint: Theme.purple
    visible: false
    Rays { id: powerPlayRays; anchors.centerIn: parent; z: -1; size: 900 }
    Showcase { anchors.horizontalCenter: parent.horizontalCenter; y: 28; name: "PowerMode"; size: 220 }
    Heading { y: 330; width: parent.width; centered: true; text: qsTranslate("GlobalTable", "globalFree") }
}
