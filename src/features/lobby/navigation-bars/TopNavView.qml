import QtQuick

Item {
    width: parent.width
    height: Theme.titleBarHeight
    visible: false

    component Gain: Label {
        x: parent.width - width - 16
        y: 76
        visible: false
        size: Theme.body
        bold: true
        style: Text.Outline
        styleColor: Theme.dim
    }

    Line {
        x: Theme.margin
        y: 58
        spacing: 18
        CurrencyPill { id: addGemsButton; art: "Gem"; width: 250; Gain { id: gemsGain; color: Theme.gem } }
        CurrencyPill { id: addCoinsButton; Gain { id: coinsGain; color: Theme.gold } }
    }
    Line {
        x: parent.width - width - 18
        y: 48
        spacing: 2
        IconButton { id: inboxButton; icon: "mail"; Badge { id: inboxBadge; visible: false } }
        IconButton { id: supportButton; icon: "help"; Badge { id: supportBadge; visible: false } }
        IconButton { id: settingsButton; icon: "settings" }
    }
}
