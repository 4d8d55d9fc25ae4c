pragma Singleton
import QtQuick

// Every colour, size and font of the game's look.
QtObject {
    readonly property color backgroundTop: "#16213A"
    readonly property color backgroundBottom: "#0C1220"
    readonly property color bar: "#0A0F1B"
    readonly property color card: "#1C2740"
    readonly property color edge: "#2C3A5A"
    readonly property color well: "#111A2E"
    readonly property color raised: "#35466F"
    readonly property color dim: "#03050A"
    readonly property color text: "#F2F5FA"
    readonly property color muted: "#9AA7BD"
    // Gives `muted` on a card, and stays readable on a tinted one.
    readonly property color mutedText: "#A8DCE8FF"
    readonly property color faint: "#5B6A88"
    readonly property color ink: "#3D2604"
    readonly property color gold: "#EBA83D"
    readonly property color green: "#5CBA2D"
    readonly property color lime: "#7ED444"
    readonly property color red: "#D12B2B"
    readonly property color coral: "#FF6B6B"
    readonly property color gem: "#5FD0FF"
    readonly property color blue: "#2F4F9A"
    readonly property color purple: "#6A43B8"
    readonly property color teal: "#1F7A62"
    readonly property color wine: "#8C2A3C"
    readonly property color amber: "#A8641C"

    // Button and medallion faces: top and bottom of the gradient, the lip under it, the text on it.
    readonly property var faces: ({
        green: { top: "#72D13C", bottom: "#4AA522", lip: "#2F7412", text: "#FFFFFF" },
        secondary: { top: "#435685", bottom: "#33446D", lip: "#212D4B", text: "#F2F5FA" },
        red: { top: "#EC5252", bottom: "#C42828", lip: "#861818", text: "#FFFFFF" },
        gold: { top: "#FFDC80", bottom: "#EBA83D", lip: "#A66C14", text: "#4D2F03" },
        blue: { top: "#4FB6F5", bottom: "#2680D4", lip: "#17558F", text: "#FFFFFF" },
        disabled: { top: "#2B3650", bottom: "#27314A", lip: "#1A2235", text: "#6F7D98" }
    })

    // Whether the player has left the game alone for a while, which the canvas keeps up to date. Decorations that
    // loop rest then: `running: visible && !Theme.idle`.
    property bool idle: false

    readonly property string font: "Inter"
    readonly property string iconFont: "Material Icons"
    readonly property int tiny: 24
    readonly property int small: 28
    readonly property int body: 36
    readonly property int heading: 48
    readonly property int title: 68
    readonly property int hero: 84

    readonly property int radiusSmall: 26
    readonly property int radius: 36
    readonly property int radiusLarge: 48
    readonly property int margin: 32
    readonly property int gap: 20
    readonly property int touch: 96
    readonly property int titleBarHeight: 168
    readonly property int bottomBarHeight: 196

    function alpha(base: color, amount: real): color {
        return Qt.rgba(base.r, base.g, base.b, amount)
    }

    // The width that a Stack, Cells or ScrollList offers its children; `otherwise` in any other parent.
    function cellWidth(container, otherwise) {
        return container && container.cellWidth !== undefined ? container.cellWidth : otherwise
    }
}
