import QtQuick

// A circle or a pill with a smooth edge. The renderer scales the corners of a plain fill coarsely, but not a gradient's.
Rectangle {
    id: discRoot

    radius: height / 2
    gradient: Gradient {
        GradientStop { position: 0; color: discRoot.color }
        GradientStop { position: 1; color: discRoot.color }
    }
}
