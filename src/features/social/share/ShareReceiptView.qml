import QtQuick

// Says for a moment where a shared text or picture has gone. It takes no input.
Panel {
    property alias text: receiptText.text

    x: (parent.width - width) / 2
    y: parent.height - Theme.bottomBarHeight - height - 40
    width: 832
    color: Theme.raised

    Label { id: receiptText; size: Theme.small; wrap: true }
}
