import QtQuick

MovePanel {
    bubbleWidth: 340

    ProgressBar { id: filler; x: 24; anchors.verticalCenter: parent.verticalCenter; width: 180 }
    Label { id: strengthText; x: 212; width: 116; height: parent.height; centered: true; bold: true }
    Art { id: perfectIcon; x: 234; anchors.verticalCenter: parent.verticalCenter; size: 72; name: "Star" }
}
