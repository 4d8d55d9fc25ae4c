import QtQuick

Dialog {
    icon: "menu"
    kind: "secondary"
    title: qsTranslate("MultiplayerTable", "menuTitle")
    subtitle: qsTranslate("MultiplayerTable", "menuClockRuns")

    Item { id: onlineMenuSoundSlot; width: parent.width; height: 124 }
    Button { id: continueButton; icon: "play_arrow"; text: qsTranslate("MultiplayerTable", "menuBtnResume") }
    Button { id: offerDrawButton; kind: "secondary"; icon: "drag_handle"; text: qsTranslate("MultiplayerTable", "menuBtnOfferDraw") }
    Button { id: resignButton; kind: "red"; icon: "flag"; text: qsTranslate("MultiplayerTable", "menuBtnResignGame") }
}
