import QtQuick

// The sound effects alone, for the menus of both games.
SwitchRow { width: parent.width; icon: "volume_up"; text: qsTranslate("SettingsTable", "settingsSoundEffect") }
