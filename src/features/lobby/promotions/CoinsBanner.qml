import QtQuick

LobbyBanner {
    art: "Coins2"
    tint: Theme.amber
    text: qsTranslate("LobbyTable", "coinsBannerTitle")
    detail: qsTranslate("LobbyTable", "coinsBannerDetail")
    action: qsTranslate("LobbyTable", "coinsBannerAction")
}
