import QtQuick

Page {
    title: qsTranslate("SettingsTable", "settingsTitle")

    Stack {
        x: Theme.margin
        y: Theme.gap
        width: parent.width - 2 * x
        spacing: 16

        SwitchRow { id: soundRow; icon: "volume_up"; text: qsTranslate("SettingsTable", "settingsSoundEffect") }
        SwitchRow { id: musicRow; icon: "music_note"; text: qsTranslate("SettingsTable", "settingsMusic") }
        SwitchRow { id: autoQueenRow; icon: "upgrade"; text: qsTranslate("SettingsTable", "settingsPawnConversion") }
        SwitchRow { id: notificationsRow; icon: "notifications"; text: qsTranslate("SettingsTable", "settingsNotifications") }
        ListRow {
            id: selectLanguageButton
            icon: "language"
            chevron: true
            text: qsTranslate("SettingsTable", "settingsLanguage")
            Label { id: currentLanguage; muted: true }
        }
        Item { width: 1; height: 24 }
        ListRow { id: chatButton; icon: "forum"; chevron: true; text: qsTranslate("SettingsTable", "settingsChatOnDiscord") }
        ListRow { id: termsButton; icon: "description"; chevron: true; text: qsTranslate("GlobalTable", "globalTermsServices") }
        ListRow { id: privacyButton; icon: "shield"; chevron: true; text: qsTranslate("GlobalTable", "globalPrivacyPolicy") }
        ListRow { id: switchBackendButton; icon: "dns"; iconColor: Theme.coral; chevron: true }
    }
    Stack {
        y: parent.height - height - 80
        width: parent.width
        Art { name: "Logo"; size: 200 }
        Caption { id: appVersion }
    }

    overlay: Dialog {
        id: chooseBackendDlg
        title: qsTranslate("SettingsTable", "settingsBackend")

        Picker { id: backendPicker }
        Paragraph { id: backendConfirmText }
        Button { id: backendConfirmButton; text: qsTranslate("GlobalTable", "btnOk") }
    }
}
