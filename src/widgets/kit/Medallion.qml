import QtQuick

// The disc that crowns a dialog.
Disc {
    id: medallionRoot

    property string icon
    property string art
    property string kind: art ? "secondary" : "gold"

    width: 196
    height: width
    color: Theme.card

    Rectangle {
        anchors.fill: parent
        anchors.margins: 9
        radius: width / 2
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.faces[medallionRoot.kind].top }
            GradientStop { position: 1; color: Theme.faces[medallionRoot.kind].bottom }
        }
    }
    Symbol {
        anchors.centerIn: parent
        icon: medallionRoot.icon
        art: medallionRoot.art
        size: parent.width * (art ? 0.68 : 0.56)
        color: medallionRoot.kind === "gold" ? Theme.faces.gold.text : Theme.text
    }
}
