import QtQuick

// A large card that fades from its `tint` into the background.
Card {
    id: heroRoot

    property color tint: Theme.blue

    radius: Theme.radiusLarge
    border.color: Qt.lighter(tint, 1.2)
    gradient: Gradient {
        GradientStop { position: 0; color: heroRoot.tint }
        GradientStop { position: 1; color: Qt.tint(Theme.backgroundTop, Theme.alpha(heroRoot.tint, 0.25)) }
    }
}
