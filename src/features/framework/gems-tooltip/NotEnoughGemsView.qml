import QtQuick

Tooltip {
    anchors.centerIn: parent
    pointer: "none"
    text: qsTranslate("StartingScreen", "notEnoughGems")
}
