import QtQuick

// Running text that wraps.
Label {
    muted: true
    wrap: true
    lineHeight: 1.1
}
