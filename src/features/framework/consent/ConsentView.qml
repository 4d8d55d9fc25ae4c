import QtQuick

Dialog {
    icon: "verified_user"
    title: qsTranslate("StartingScreen", "consentTitle")
    closable: false
    z: 1

    Paragraph { id: bodyText; rich: true; color: Theme.text }
    Paragraph { size: Theme.small; text: qsTranslate("StartingScreen", "consentPrivacyInfo") }
    Gap {}
    Button { id: acceptButton; text: qsTranslate("StartingScreen", "consentContinue") }
}
