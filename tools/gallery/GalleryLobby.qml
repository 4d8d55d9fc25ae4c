import QtQuick

// The pieces of a home screen.
Page {
    id: lobby
    overlay: BottomBar {
        BarButton { icon: "home"; text: "Home"; selected: true }
        BarButton { icon: "group"; text: "Friends"; Badge { x: parent.width / 2 + 20; y: 26 } }
        BarButton { icon: "inventory_2"; text: "Inventory" }
        BarButton { icon: "storefront"; text: "Shop" }
    }

    Line {
        x: 32; y: 58; spacing: 18
        CurrencyPill { id: gems; art: "Gem"; text: "120"; width: 250 }
        CurrencyPill { id: coins; text: "12,400" }
    }
    Line {
        x: 650; y: 48; spacing: 2
        IconButton { icon: "mail"; Badge { text: "2" } }
        IconButton { icon: "help" }
        IconButton { icon: "settings" }
    }
    Card {
        x: 32; y: 176
        Line {
            x: 28; y: 32; spacing: 24
            Avatar { id: avatar; playerName: "Guest4821"; ringColor: Theme.gold }
            Stack {
                width: 380; centered: false; spacing: 8
                Label { text: "Guest4821"; size: Theme.body; bold: true }
                Line { Flag { country: "DE" } Caption { text: "Bronze · 1,187" } }
            }
        }
        Well {
            x: 596; y: 28; width: 272; height: 124
            Art { x: 28; anchors.verticalCenter: parent.verticalCenter; name: "Trophy"; size: 56 }
            Stack {
                x: 100; width: parent.width - x - 12; anchors.verticalCenter: parent.verticalCenter
                centered: false; spacing: 2
                Label { text: "Rank 14"; size: Theme.small; bold: true }
                Caption { text: "2d 4h"; size: Theme.tiny }
            }
        }
    }
    Carousel {
        id: carousel
        x: (parent.width - width) / 2; y: 400; width: lobby.width; height: 1184

        Repeater {
            model: [["Play Online", "Pieces", Theme.blue], ["Computer", "kings/8", Theme.teal], ["Career", "leagues/4", Theme.wine]]

            HeroCard {
                height: carousel.pageHeight
                tint: modelData[2]
                Stack {
                    x: 84; y: 48; width: 640; spacing: 12
                    Heading { text: modelData[0]; size: Theme.title }
                    Caption { text: "Win rated games to climb the leagues" }
                    Showcase { name: modelData[1]; size: 370 }
                    Stepper { caption: "Your bet"; art: "Coin"; text: "100" }
                    Gap { height: 24 }
                    Button { text: "Play" }
                }
            }
        }
    }
    Cells {
        x: 32; y: 1622; width: 896
        Card {
            height: 160
            Icon { x: 20; anchors.verticalCenter: parent.verticalCenter; name: "group"; size: 56; color: Theme.lime }
            Stack {
                x: 96; width: parent.width - x - 12; anchors.verticalCenter: parent.verticalCenter
                centered: false; spacing: 4
                Label { text: "1,204"; size: Theme.small; bold: true }
                Caption { text: "online"; size: Theme.tiny }
            }
        }
        Card {
            height: 160
            Art { x: 14; anchors.verticalCenter: parent.verticalCenter; name: "chests/Blue"; size: 72 }
            Stack {
                x: 96; width: parent.width - x - 12; anchors.verticalCenter: parent.verticalCenter
                centered: false; spacing: 4
                Label { text: "Ready"; size: Theme.small; bold: true }
                Caption { text: "Gem chest"; size: Theme.tiny }
            }
        }
        Card {
            height: 160
            RadialFill { x: 22; anchors.verticalCenter: parent.verticalCenter; size: 56; fill: 0.7 }
            Stack {
                x: 96; width: parent.width - x - 12; anchors.verticalCenter: parent.verticalCenter
                centered: false; spacing: 4
                Label { text: "3h 12m"; size: Theme.small; bold: true }
                Caption { text: "Free spin"; size: Theme.tiny }
            }
        }
    }
}
