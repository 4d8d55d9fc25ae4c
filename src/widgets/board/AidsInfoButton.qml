import QtQuick

// Opens a game screen's AidsInfoDialog.
Tappable {
    width: infoChip.width
    height: infoChip.height
    reach: 24

    Chip { id: infoChip; icon: "info"; text: qsTranslate("ComputerTable", "infoTitle"); textColor: Theme.muted }
}
