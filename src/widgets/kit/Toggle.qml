import QtQuick

// An on/off switch, or a tick box when `box`. Its C++ handle flips it.
Tappable {
    id: toggleRoot

    property bool checked: false
    property bool box: false

    width: box ? 64 : 120
    height: 64
    reach: 16
    opacity: enabled ? 1 : 0.4

    Disc {
        anchors.fill: parent
        radius: toggleRoot.box ? 18 : height / 2
        color: toggleRoot.checked ? Theme.green : Theme.raised
    }
    Disc {
        visible: !toggleRoot.box
        x: toggleRoot.checked ? parent.width - 57 : 7
        y: 7
        width: 50
        height: 50
        color: toggleRoot.checked ? Theme.text : Theme.muted

        Behavior on x { enabled: toggleRoot.visible; NumberAnimation { duration: 120 } }
    }
    Icon { anchors.centerIn: parent; visible: toggleRoot.box && toggleRoot.checked; name: "check"; size: 48 }
}
