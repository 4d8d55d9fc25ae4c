import QtQuick

Dialog {
    icon: "pause"
    kind: "secondary"
    title: qsTranslate("MultiplayerTable", "menuTitle")

    Item { id: cpuMenuSoundSlot; width: parent.width; height: 124 }
    Button { id: continueButton; icon: "play_arrow"; text: qsTranslate("MultiplayerTable", "menuBtnResume") }
    Button { id: saveAndExitButton; kind: "secondary"; icon: "save"; text: qsTranslate("MultiplayerTable", "menuBtnSaveExit") }
    Button { id: resignButton; kind: "red"; icon: "flag"; text: qsTranslate("MultiplayerTable", "menuBtnResignGame") }
}
