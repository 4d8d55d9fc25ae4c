import QtQuick

Page {
    Stack {
        anchors.centerIn: parent
        width: 768
        spacing: 64
        Medallion { id: updateIcon; visible: false; width: 320; icon: "system_update" }
        Paragraph { size: Theme.heading; bold: true; color: Theme.text; text: qsTranslate("StartingScreen", "appUpdateRequired") }
        Button { id: updateBtn; text: qsTranslate("StartingScreen", "appUpdateBtnUpdate") }
    }
}
