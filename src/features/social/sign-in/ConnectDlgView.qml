import QtQuick

Dialog {
    closable: false
    icon: "cloud_upload"
    kind: "blue"
    title: qsTranslate("StartingScreen", "connectPlayingAsText")
    subtitle: qsTranslate("StartingScreen", "connectSaveAccountMessage")

    SignInChoices {
        facebookText: qsTranslate("GlobalTable", "btnLogin")
        guestText: qsTranslate("StartingScreen", "continueBtnAsGuest")
    }
}
