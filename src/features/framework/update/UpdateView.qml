import QtQuick

Page {
    id: root

    // The text's first paragraph is its title.
    readonly property var message: qsTranslate("StartingScreen", "appUpdateRequired").split("\n\n")

    Stack {
        anchors.centerIn: parent
        width: 768
        spacing: 40
        Medallion { id: updateIcon; visible: false; width: 320; icon: "system_update" }
        Heading { size: Theme.title; wrap: true; centered: true; text: root.message[0] }
        Paragraph { visible: text !== ""; centered: true; text: root.message.slice(1).join("\n\n") }
        Item { width: 1; height: 24 }
        Button { id: updateBtn; text: qsTranslate("StartingScreen", "appUpdateBtnUpdate") }
    }
}
