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
    readonly property color white: "#FFFFFF"
    readonly property color shadow: "#000000"
    // A dot of a page that is not on show.
    readonly property color dot: "#465578"
    // The default face behind an avatar's letter.
    readonly property color face: "#2B7FB8"
    // The pieces that a player has taken, and the puzzle's moves.
    readonly property color slate: "#566A96"
    // A clock or a turn panel that is running, and one that is running out.
    readonly property color running: "#17482A"
    readonly property color runningOut: "#4F1119"
    // The player's own chat bubble.
    readonly property color mint: "#D7F7BF"
    readonly property color safeMove: "#C6FF4A"
    readonly property color mistake: "#E8892B"

    // The board: its squares before a set gives its own, the last moves, the king in check, legal moves, and the
    // coach's arrows and squares.
    readonly property color squareLight: "#F0DAB5"
    readonly property color squareDark: "#B07F53"
    readonly property color opponentFrom: "#90F0C93C"
    readonly property color opponentTo: "#B0E6BE32"
    readonly property color playerFrom: "#787CB832"
    readonly property color playerTo: "#B076B02E"
    readonly property color check: "#FF2A2A"
    readonly property color moveDot: "#C04C8A22"
    readonly property color coach: "#2E9BFF"
    readonly property color coachDeep: "#146CE0"
    readonly property color coachLight: "#38C0FF"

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
    // Whether the game waits for something slow over a dialog, which the processing indicator keeps up to date: the
    // dialog shows the wait at its crown, where it hides nothing.
    property bool waiting: false

    readonly property string font: "Inter"
    readonly property string iconFont: "Material Icons"
    // The size at which icons are laid out before they are scaled to their own.
    readonly property int iconSize: 64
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
    // The widest share of a bar that one of its buttons takes: on a wide window the row stays together in the middle.
    readonly property int barCellWidth: 320

    function alpha(base: color, amount: real): color {
        return Qt.rgba(base.r, base.g, base.b, amount)
    }

    // How far the top of the window lies above the layer of `item`: a backdrop that reaches that far also dims the
    // strip of the banner advertisement.
    function reach(item) {
        for (let above = item; above; above = above.parent) {
            if (above.above !== undefined) return above.above
        }
        return 0
    }

    // The banner advertisement's layer when it lies in front of the layer of `item`, else null.
    function bannerLayerOver(item) {
        for (let above = item; above; above = above.parent) {
            if (above.bannerInFront !== undefined) return above.bannerInFront
        }
        return null
    }

    // The lobby's column in a canvas of that width, in which its cards and the pages' content lie: as wide as a phone's,
    // and on a wider window as wide as a card of up to 1040 with a sliver of each neighbour's place beside it.
    function columnWidth(space) {
        return Math.max(960, Math.min(space, 1192))
    }

    // The width that a Stack, Cells or ScrollList offers its children; `otherwise` in any other parent.
    function cellWidth(container, otherwise) {
        return container && container.cellWidth !== undefined ? container.cellWidth : otherwise
    }
}
