import QtQuick

// A small, quiet line.
Label {
    size: Theme.small
    muted: true
}
