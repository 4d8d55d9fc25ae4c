import QtQuick

// Behind every dialog, in front of the tabs' screens and bars: shown while a dialog's turn has come over them.
Blocker { visible: false }
