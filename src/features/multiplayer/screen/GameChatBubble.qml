import QtQuick

// A chat line beside its author's picture, no wider than its text.
Tooltip {
    id: bubbleRoot

    width: Math.max(140, Math.min(parent.width, bubbleMeasure.implicitWidth + 60))
    pointerX: 58
    // A message that speaks from its author's bar for a few seconds, not a note on a control.
    tooltip: false

    Label { id: bubbleMeasure; visible: false; text: bubbleRoot.text; size: Theme.small; bold: true }
}
