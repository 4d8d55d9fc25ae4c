import QtQuick

// Shows that the game is waiting.
RadialFill {
    id: spinnerRoot

    size: 96
    fill: 0.3
    trackColor: Theme.alpha(color, 0.2)

    NumberAnimation on rotation { from: 0; to: 360; duration: 900; loops: Animation.Infinite; running: spinnerRoot.visible }
}
