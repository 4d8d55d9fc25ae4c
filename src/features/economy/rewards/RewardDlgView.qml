import QtQuick

Dialog {
    closable: false

    Showcase { id: rewardPicture; size: 300; rays: true }
    Cells { id: rewardSlots; height: 260 }
    Gap {}
    Button { id: collectButton; text: qsTranslate("GlobalTable", "btnCollect") }
}
