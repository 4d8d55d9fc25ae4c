import QtQuick

Item {
    anchors.fill: parent
    visible: false

    Page {
        id: maintenancePanel

        Stack {
            anchors.centerIn: parent
            width: 768
            spacing: 40
            Medallion { width: 320; icon: "build" }
            Heading { size: Theme.title; text: qsTranslate("StartingScreen", "maintenanceTitle") }
            Paragraph { id: maintenanceMsgText }
        }
    }
    Rectangle {
        id: maintenanceWarningStrip
        width: parent.width
        height: 64
        visible: false

        Label {
            id: maintenanceWarningMsgText
            anchors.fill: parent
            anchors.leftMargin: Theme.margin
            anchors.rightMargin: Theme.margin
            centered: true
            bold: true
            size: Theme.small
            color: maintenanceWarningStrip.color.hslLightness > 0.55 ? Theme.backgroundBottom : Theme.text
        }
    }
}
