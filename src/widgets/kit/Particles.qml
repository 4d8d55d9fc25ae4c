import QtQuick

// Where confetti, sparkles and flying coins are drawn.
Item {
    anchors.fill: parent
    z: 20
}
