import QtQuick

Page {
    title: qsTranslate("SupportTable", "title")

    ScrollList {
        id: supportComments
        width: parent.width
        height: supportPageButton.y - Theme.gap
        emptyIcon: "support_agent"
        emptyText: qsTranslate("SupportTable", "empty")
    }
    TextButton {
        id: supportPageButton
        anchors.horizontalCenter: parent.horizontalCenter
        y: supportInput.y - height - Theme.gap
        text: qsTranslate("SupportTable", "supportPage")
    }
    TextField {
        id: supportInput
        x: Theme.margin
        y: parent.height - height - 2 * Theme.margin
        width: supportSendButton.x - x - Theme.gap
        maximumLength: 500
        placeholder: qsTranslate("SupportTable", "placeholder")
    }
    IconButton {
        id: supportSendButton
        x: parent.width - width - Theme.margin
        anchors.verticalCenter: supportInput.verticalCenter
        enabled: supportInput.text.trim() !== ""
        filled: true
        icon: "send"
    }
}
