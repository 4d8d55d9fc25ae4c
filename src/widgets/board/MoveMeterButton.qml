import QtQuick

AidButton {
    icon: "speed"
    text: qsTranslate("ComputerTable", "aidMoveStrength")

    Tooltip {
        id: onboardingTooltip
        x: (parent.width - width) / 2
        y: -height - 8
        width: 360
        disableObjAfterSeconds: 0
        text: qsTranslate("ComputerTable", "aidMoveStrengthTooltip")
    }
}
