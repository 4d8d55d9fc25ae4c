import QtQuick

Dialog {
    icon: "person"
    kind: "blue"
    subtitle: qsTranslate("IdentityTable", "explanation")

    TextField { id: identityName; icon: "person"; maximumLength: 25; placeholder: qsTranslate("IdentityTable", "name") }
    TextField {
        id: identityPassword
        icon: "lock"
        secret: true
        maximumLength: 64
        placeholder: qsTranslate("IdentityTable", "password")
    }
    Paragraph { id: identityError; visible: text !== ""; color: Theme.coral }
    Button {
        id: identitySignInButton
        enabled: identityName.text !== "" && identityPassword.text !== ""
        text: qsTranslate("IdentityTable", "signIn")
    }
}
