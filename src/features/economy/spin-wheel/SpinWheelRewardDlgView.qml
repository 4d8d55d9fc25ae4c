import QtQuick

// The prize of a spin, over a backdrop that hides the lobby, until Continue or a few seconds have passed.
Popup {
    opaque: true

    Heading {
        y: 440
        width: parent.width
        centered: true
        size: Theme.hero
        color: Theme.gold
        text: qsTranslate("GlobalTable", "globalRewardPlural")
    }
    RewardAnimSequence { id: prize; anchors.centerIn: parent }
    Heading { id: prizeCaption; x: 64; y: 1320; width: 832; centered: true; muted: true }
    Button { id: continueButton; x: 160; y: 1610; text: qsTranslate("GlobalTable", "btnContinue") }
}
