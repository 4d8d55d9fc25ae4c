import QtQuick

Dialog {
    title: qsTranslate("LobbyPopupsTable", "hotChestSelectTitle")
    subtitle: qsTranslate("LobbyPopupsTable", "hotChestSelectInstructions")
    spacing: 20

    Showcase { name: "chests/Red"; size: 260; rays: true }
    Paragraph { color: Theme.text; text: qsTranslate("LobbyPopupsTable", "hotChestRulesInfoText") }
    ListRow { art: "Coins2"; text: qsTranslate("GlobalTable", "globalCoinsCap"); detail: qsTranslate("LobbyPopupsTable", "hotChestRulesCoinsText") }
    ListRow { art: "Gems2"; text: qsTranslate("GlobalTable", "globalGemsCap"); detail: qsTranslate("LobbyPopupsTable", "hotChestRulesGemsText") }
    ListRow { art: "PowerMode"; text: qsTranslate("LobbyTable", "lobbyPowerMode"); detail: qsTranslate("LobbyPopupsTable", "hotChestRulesPowerplayText") }
    Gap {}
    Button { id: okButton; text: qsTranslate("GlobalTable", "btnOk") }
}
