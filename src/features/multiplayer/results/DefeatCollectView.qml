import QtQuick

// Offers a part of a lost bet back for a video.
Dialog {
    closable: false
    title: qsTranslate("MultiplayerTable", "cheerUpTitle")
    subtitle: qsTranslate("MultiplayerTable", "cheerUpMessage")

    Showcase { name: "Coins3"; size: 300 }
    Amount { id: rewardCount; size: Theme.hero; color: Theme.gold }
    Chip { id: countDownTimer; icon: "timer" }
    VideoButton { id: collectButton; text: qsTranslate("GlobalTable", "btnCollect") }
    TextButton { id: declineButton; text: qsTranslate("GlobalTable", "btnDecline") }
}
