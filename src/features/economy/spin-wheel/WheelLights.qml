import QtQuick

// The bulbs around the wheel. `pattern` is "idle", "chase", "midway", "blink" or "won".
Item {
    id: rim
    property string pattern: "idle"
    property int step: 0
    readonly property int bulbs: 16
    readonly property int stepMs: ({ idle: 1600, chase: 300, midway: 1000, blink: 100, won: 800 })[pattern]

    NumberAnimation on step {
        id: stepping
        from: 0
        to: rim.bulbs
        duration: rim.bulbs * rim.stepMs
        loops: Animation.Infinite
        running: rim.visible && (rim.pattern !== "idle" || !Theme.idle)
        onDurationChanged: if (running) restart()
    }
    Disc { anchors.fill: parent; color: Theme.well; border.width: 4; border.color: Theme.edge }
    Repeater {
        model: rim.bulbs
        Item {
            id: bulb
            required property int index
            readonly property bool lit: rim.pattern === "chase" ? index % 4 === rim.step % 4
                                      : rim.pattern === "idle" || rim.pattern === "midway" ? (index + rim.step) % 2 === 0
                                      : rim.step % 2 === 0

            anchors.fill: parent
            rotation: (index + 0.5) * 360 / rim.bulbs
            opacity: lit ? 1 : 0.25
            Behavior on opacity { enabled: rim.visible; NumberAnimation { duration: rim.stepMs / 2 } }

            Art { x: (parent.width - size) / 2; y: -16; size: 84; name: "Glow" }
            Disc {
                x: (parent.width - width) / 2
                y: 15
                width: 22
                height: 22
                color: rim.pattern === "won" ? Theme.lime : Theme.faces.gold.top
            }
        }
    }
}
