import QtQuick

// A chat line beside its author's picture, no wider than its text.
Tooltip {
    id: bubbleRoot

    // The most height that it may take where it stands: a longer message shrinks to fit it.
    property real room: Infinity
    readonly property real naturalHeight: bubbleLines.height + 44

    width: Math.max(140, Math.min(parent.width, bubbleMeasure.implicitWidth + 60))
    height: Math.min(naturalHeight, room)
    fitted: naturalHeight > room
    pointerX: 58
    // A message that speaks from its author's bar for a few seconds, not a note on a control.
    tooltip: false

    // The text on one line, and as the bubble wraps it, in the bubble's own type.
    Label { id: bubbleMeasure; visible: false; text: bubbleRoot.text; size: bubbleRoot.size; bold: true }
    Label { id: bubbleLines; visible: false; width: bubbleRoot.width - 48; wrap: true; text: bubbleRoot.text; size: bubbleRoot.size; bold: true }
}
