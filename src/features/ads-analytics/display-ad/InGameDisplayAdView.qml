import QtQuick

// The place kept for an in-game display ad.
Well {
    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.gap }
    visible: false
}
