import QtQuick

Dialog {
    id: connectionRoot
    property bool appleSignInSupported: false
    property bool signedOut: true
    property bool connecting: false

    icon: "link"
    kind: "blue"
    title: qsTranslate("FriendsTable", "friendsConnectShort")
    subtitle: appleSignInSupported ? qsTranslate("ProfileTable", "profileSocialConnectionText")
                                   : qsTranslate("GlobalTable", "btnFbLogin")

    Button {
        id: facebookButton
        visible: connectionRoot.signedOut
        busy: connectionRoot.connecting
        kind: "blue"
        icon: "groups"
        text: qsTranslate("GlobalTable", "btnLogin")
    }
    Button {
        id: signInWithAppleButton
        visible: connectionRoot.signedOut && connectionRoot.appleSignInSupported
        busy: connectionRoot.connecting
        kind: "secondary"
        icon: "verified_user"
        text: qsTranslate("GlobalTable", "btnAppleSignin")
    }
}
