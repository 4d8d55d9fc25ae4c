import QtQuick

// A dialog whose coins and gems fly into the player's balances: copies of the top bar's counters, which stand in
// their place in front of the backdrop and count up there.
Dialog {
    closable: false
    front: [
        Item {
            width: parent.width

            // As the top bar's row of counters lies.
            Line {
                x: Theme.margin
                y: 58
                spacing: 18
                CurrencyPill { id: gemsBalance; width: 250; art: "Gem"; plus: false; visible: false }
                CurrencyPill { id: coinsBalance; art: "Coin"; plus: false; visible: false }
            }
        },
        Particles { id: coinsFx },
        Particles { id: gemsFx }
    ]
}
