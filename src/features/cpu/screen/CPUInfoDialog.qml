import QtQuick

AidsInfoDialog {
    powerModeText: qsTranslate("ComputerTable", "infoPowerMode")
}
