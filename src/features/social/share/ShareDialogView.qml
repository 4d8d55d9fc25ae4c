import QtQuick

Dialog {
    id: shareRoot

    property real previewWidth: 360
    property real previewHeight: 768

    Card {
        width: Math.min(704, shareRoot.previewWidth + 24)
        height: (width - 24) * shareRoot.previewHeight / shareRoot.previewWidth + 24
        radius: 16
        color: Theme.raised

        Image { id: shareImage; anchors.fill: parent; anchors.margins: 12; sourceSize: Qt.size(width, height); cache: false }
    }
    Button { id: shareButton; icon: "share"; text: qsTranslate("GlobalTable", "btnShare") }
}
