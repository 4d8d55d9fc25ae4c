import QtQuick

// A small picture, or a scrap of confetti when it has none.
Art {
    property alias color: scrap.color

    size: 72
    visible: false

    Rectangle { id: scrap; anchors.centerIn: parent; visible: !parent.name; width: 26; height: 16; antialiasing: true }
}
