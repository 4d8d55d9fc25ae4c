import QtQuick

// A setting that is on or off.
ListRow {
    Caption { id: stateText; text: qsTranslate("SettingsTable", toggle.checked ? "toggleOn" : "toggleOff"); rightPadding: 8 }
    Toggle { id: toggle }
}
