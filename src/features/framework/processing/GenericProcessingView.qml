import QtQuick

// Over a dialog, whose middle holds what the player reads, the indicator dims nothing more and leaves the spinner to the
// dialog's crown.
BusyOverlay {
    id: processingRoot
    property bool overDialog: false
    readonly property bool waitingOverDialog: visible && overDialog

    color: overDialog ? "transparent" : Theme.alpha(Theme.dim, 0.6)
    spinnerVisible: !overDialog
    onWaitingOverDialogChanged: Theme.waiting = waitingOverDialog
}
