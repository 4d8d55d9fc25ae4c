import QtQuick

LobbyBanner {
    art: "Gift"
    tint: Theme.purple
    text: qsTranslate("LobbyTable", "updateBannerTitle")
    detail: qsTranslate("LobbyTable", "updateBannerDetail")
    action: qsTranslate("LobbyTable", "updateBannerAction")
}
