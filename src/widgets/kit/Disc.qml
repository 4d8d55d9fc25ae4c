import QtQuick

// A circle or a pill.
Rectangle {
    radius: height / 2
}
