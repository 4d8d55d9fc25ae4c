import QtQuick

// A dialog with the player's balances above it, into which its coins and gems fly.
Dialog {
    closable: false
    front: [
        Particles { id: coinsFx },
        Particles { id: gemsFx }
    ]
    overlay: [
        CurrencyPill { id: coinsBalance; x: 90; y: -190; art: "Coin"; plus: false; visible: false },
        CurrencyPill { id: gemsBalance; x: 452; y: -190; art: "Gem"; plus: false; visible: false }
    ]
}
