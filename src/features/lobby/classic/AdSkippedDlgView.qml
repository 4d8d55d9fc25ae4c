import QtQuick

Dialog {
    icon: "smart_display"
    title: qsTranslate("LobbyTable", "classicAdSkippedTitle")
    subtitle: qsTranslate("LobbyTable", "classicAdSkippedMessage")
    closable: false

    Button { id: okButton; text: qsTranslate("GlobalTable", "btnOk") }
}
