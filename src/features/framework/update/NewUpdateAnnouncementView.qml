import QtQuick

Dialog {
    art: "Logo"
    subtitle: qsTranslate("StartingScreen", "newUpdateAnnouncement")

    Button { id: okButton; text: qsTranslate("StartingScreen", "consentContinue") }
}
