import QtQuick

Chip {
    art: "PowerMode"
    text: qsTranslate("ComputerTable", "computerBoardPowerMode")
    textColor: Theme.gold
}
