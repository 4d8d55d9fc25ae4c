import QtQuick

// The mark of a move's grade.
Disc {
    id: gradeRoot

    // A MoveQuality name, "BEST" for the engine's move, or "LOCKED".
    property string grade: "NORMAL"
    property real size: 56
    readonly property var look: ({
        BLUNDER: { color: Theme.red, text: "??" },
        MISTAKE: { color: Theme.mistake, text: "?" },
        PERFECT: { color: Theme.green, icon: "star" },
        NORMAL: { color: Theme.faint, icon: "check" },
        BEST: { color: Theme.green, icon: "north_east" },
        LOCKED: { color: Theme.raised, icon: "lock" }
    })[grade]

    width: size
    height: size
    color: look.color

    Label { anchors.centerIn: parent; text: gradeRoot.look.text ?? ""; size: gradeRoot.size * 0.58; font.weight: Font.ExtraBold }
    Icon { anchors.centerIn: parent; name: gradeRoot.look.icon ?? ""; size: gradeRoot.size * 0.66 }
}
