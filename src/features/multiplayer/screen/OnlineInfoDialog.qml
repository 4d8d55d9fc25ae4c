import QtQuick

AidsInfoDialog {
    powerModeText: qsTranslate("MultiplayerTable", "infoOnlinePowerMode")
}
