import QtQuick

// A passing notice at the foot of the screen, clear of the dialogs in its middle. Taps go through it to what lies
// beneath, and it hides itself within seconds, so it stands in the way of nothing.
Tooltip {
    anchors.horizontalCenter: parent.horizontalCenter
    anchors.bottom: parent.bottom
    anchors.bottomMargin: 240
    pointer: "none"
    animate: false
    tappable: false
    tooltip: false
    text: qsTranslate("StartingScreen", "notEnoughGems")
}
