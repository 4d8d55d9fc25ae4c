import QtQuick

Dialog {
    icon: "verified_user"
    title: qsTranslate("StartingScreen", "consentTitle")
    closable: false
    // The first game starts behind it, with a dialog of its own.
    opaque: true
    z: 1

    Paragraph { id: bodyText; rich: true; color: Theme.text }
    Paragraph { size: Theme.small; text: qsTranslate("StartingScreen", "consentPrivacyInfo") }
    Gap {}
    Button { id: acceptButton; text: qsTranslate("StartingScreen", "consentContinue") }
}
