import QtQuick

LobbyCard {
    tint: Theme.raised
    art: "Puzzle"
    title: qsTranslate("LobbyTable", "crossPromoTitle")
    subtitle: qsTranslate("LobbyTable", "crossPromoSubtitle")

    Paragraph { text: qsTranslate("LobbyTable", "crossPromoText") }
    Gap { height: 16 }
    Button { id: downloadButton; kind: "blue"; icon: "download"; text: qsTranslate("LobbyTable", "crossPromoDownload") }
}
