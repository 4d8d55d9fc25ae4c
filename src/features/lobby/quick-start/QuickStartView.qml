import QtQuick

Dialog {
    title: qsTranslate("LobbyPopupsTable", "quickStartWelcome")
    subtitle: qsTranslate("LobbyPopupsTable", "quickStartLetsPlay")
    tint: Theme.blue
    closable: false

    Showcase { name: "Pieces"; size: 360 }
    Button { id: playButton; text: qsTranslate("GlobalTable", "btnPlay") }
}
