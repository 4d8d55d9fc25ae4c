import QtQuick

// One day of the daily reward's cycle.
Well {
    id: dayRoot
    property string day
    property string percentage
    property bool selected: false
    property bool tick: false

    height: 136
    radius: 20
    color: selected ? Theme.alpha(Theme.gold, 0.18) : Theme.well
    border.width: selected ? 4 : 0
    border.color: Theme.gold
    Label { y: 14; width: parent.width; centered: true; size: Theme.body; bold: true; muted: !dayRoot.selected; text: dayRoot.day }
    Label {
        visible: !dayRoot.tick
        x: 6
        y: 80
        width: parent.width - 12
        centered: true
        size: Theme.tiny
        bold: true
        color: Theme.gold
        text: dayRoot.percentage
    }
    Icon { visible: dayRoot.tick; anchors.horizontalCenter: parent.horizontalCenter; y: 70; name: "check_circle"; size: 48; color: Theme.lime }
}
