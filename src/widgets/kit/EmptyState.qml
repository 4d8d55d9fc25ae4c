import QtQuick

// What a list shows when it has nothing to list.
Stack {
    id: emptyRoot

    property string icon: "inbox"
    property string text

    width: 640
    spacing: Theme.margin

    Card {
        width: 200
        height: 200
        radius: 100

        Icon { anchors.centerIn: parent; name: emptyRoot.icon; size: 104; color: Theme.faint }
    }
    Paragraph { text: emptyRoot.text }
}
