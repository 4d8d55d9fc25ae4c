import QtQuick

// One page of the banner strip: a picture, a headline over a detail, and a call to action.
Tappable {
    id: bannerRoot
    property string art
    property string detail
    property string action
    property color tint

    width: Theme.cellWidth(parent, 896)
    height: 120
    pressedScale: 0.99

    HeroCard { anchors.fill: parent; radius: Theme.radius; tint: bannerRoot.tint }
    Art { x: 20; y: 10; size: 100; name: bannerRoot.art }
    Stack {
        x: 136
        width: bannerAction.x - x - 16
        anchors.verticalCenter: parent.verticalCenter
        centered: false
        spacing: 0
        Label { text: bannerRoot.text; bold: true }
        Caption { text: bannerRoot.detail }
    }
    Chip {
        id: bannerAction
        x: parent.width - width - 24
        anchors.verticalCenter: parent.verticalCenter
        text: bannerRoot.action
        size: Theme.small
        color: Theme.gold
        textColor: Theme.ink
    }
}
