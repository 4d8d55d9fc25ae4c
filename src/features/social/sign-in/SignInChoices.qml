import QtQuick

// The three answers to a dialog of the launch.
Stack {
    property alias facebookText: fbButton.text
    property alias guestText: guestButton.text

    spacing: 28

    Button { id: fbButton; kind: "blue"; icon: "groups"; busy: processing.visible }
    Button { id: siwaButton; kind: "secondary"; icon: "verified_user"; busy: processing.visible; text: qsTranslate("GlobalTable", "btnAppleSignin") }
    TextButton { id: guestButton }
    Item { id: processing; visible: false }
}
