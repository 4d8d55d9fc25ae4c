import QtQuick

Page {
    id: root

    // The text's first paragraph is its title.
    readonly property var message: qsTranslate("StartingScreen", "accountBanned").split("\n\n")

    Stack {
        anchors.centerIn: parent
        width: 768
        spacing: 40
        Medallion { width: 320; icon: "block" }
        Heading { size: Theme.title; wrap: true; centered: true; text: root.message[0] }
        Paragraph { visible: text !== ""; centered: true; text: root.message.slice(1).join("\n\n") }
    }
}
