import QtQuick

// A bold line that names a card or a section.
Label {
    size: Theme.heading
    bold: true
}
