import QtQuick

// A tooltip that stands in the place of what it explains, its parent, while it shows: above or below, it would cover
// what the player needs next to it.
Tooltip {
    anchors.fill: parent
    pointer: "none"
    animate: false
    fitted: true
    // A tap goes to what lies beneath: a button that it stands on tries again.
    tappable: false
}
