import QtQuick

Dialog {
    closable: false
    tint: Theme.blue

    Showcase { id: loginIcon; name: "Logo"; size: 300 }
    Label { id: titleText; wrap: true; bold: true; size: Theme.heading; text: qsTranslate("StartingScreen", "loginFacebookConnect") }
    Paragraph { text: qsTranslate("ProfileTable", "profileSocialConnectionText") }
    Gap { height: 4 }
    SignInChoices {
        facebookText: qsTranslate("StartingScreen", "connectBtnFbLogIn")
        guestText: qsTranslate("StartingScreen", "loginContinuesAsText")
    }
}
