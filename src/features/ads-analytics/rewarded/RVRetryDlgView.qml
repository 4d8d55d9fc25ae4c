import QtQuick

Dialog {
    icon: "videocam_off"
    title: qsTranslate("AdsTable", "rvRetryTitle")
    subtitle: qsTranslate("AdsTable", "rvRetryMessage")

    Button { id: retryBtn; video: true; text: qsTranslate("AdsTable", "rvRetryButton") }
}
