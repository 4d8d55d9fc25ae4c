import QtQuick

Dialog {
    icon: "language"
    title: qsTranslate("SettingsTable", "settingsSelectLanguage")

    Cells { id: languages; columns: 1; spacing: 12 }
}
